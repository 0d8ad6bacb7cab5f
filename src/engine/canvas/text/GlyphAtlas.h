#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/resources/Texture.h"
#include "engine/runtime/System.h"

#include <unordered_map>

namespace Engine
{

struct GlyphBitmap;

/// One look of one character. The measures are in pixels, and are rounded to quarters.
struct GlyphRequest
{
    char32_t Character = 0;
    bool Bold = false;
    float Size = 0.0f;
    /// How far right of a whole pixel the pen stands, in [0, 1).
    float Shift = 0.0f;
    float Stroke = 0.0f;
};

struct AtlasGlyph
{
    /// In pixels from the pen; empty when there is nothing to draw.
    Rect Area;
    Rect Uv;
};

/// The one texture that all text is drawn from. Glyphs are added as they are first shown, and when it is nearly full
/// it starts afresh between two frames.
class GlyphAtlas final : public System
{
public:
    static constexpr float MaxGlyphSize = 256.0f;

    GlyphAtlas();

    /// Good until the frame ends.
    const AtlasGlyph& Find(const GlyphRequest& request);
    const Texture& GetTexture() const { return m_texture; }

    void EndFrame() override;

private:
    AtlasGlyph Add(const GlyphBitmap& bitmap);
    std::optional<Vector2Int> Reserve(Vector2Int size);

    Texture m_texture;
    std::unordered_map<std::uint64_t, AtlasGlyph> m_glyphs;
    /// Glyphs stand side by side on shelves; this is the free end of the topmost.
    Vector2Int m_cursor;
    int m_shelfHeight = 0;
};

} // namespace Engine
