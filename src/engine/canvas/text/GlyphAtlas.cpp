/*
 * Rasterizes each look of a character once into a shared texture and hands back where it lies.
 * Find rounds the request to a key and draws with the same rounded measures, so requests with one
 * key can share one bitmap. Glyphs are dropped only in EndFrame, after which all earlier Uv values
 * are stale.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include "engine/canvas/text/Font.h"

namespace Engine
{
namespace
{

constexpr int Side = 2048;
/// The rest is room for what one frame may still add.
constexpr int NearlyFull = Side * 3 / 4;
/// Clear pixels round each glyph, so that a scaled or turned one has soft edges and none of its neighbour's.
constexpr int Margin = 1;

std::uint64_t Quarters(float pixels)
{
    return RoundToInt(Clamp(pixels, 0.0f, GlyphAtlas::MaxGlyphSize) * 4.0f);
}

float RoundedToQuarters(float pixels)
{
    return static_cast<float>(Quarters(pixels)) / 4.0f;
}

std::uint64_t KeyOf(const GlyphRequest& request)
{
    // Quarters gives at most 1024, which takes 11 bits, so no field runs into the next. A size of
    // 12.3 becomes 49 quarters, or 12.25.
    return request.Character | std::uint64_t{request.Bold} << 24 | Quarters(request.Shift) << 25 |
           Quarters(request.Size) << 36 | Quarters(request.Stroke) << 48;
}

} // namespace

GlyphAtlas::GlyphAtlas() : m_texture({Side, Side}, TextureFormat::Alpha8) {}

const AtlasGlyph& GlyphAtlas::Find(const GlyphRequest& request)
{
    const auto [entry, isNew] = m_glyphs.try_emplace(KeyOf(request));
    if (isNew)
        entry->second = Add(Font::Get(request.Bold)
                                .Rasterize(request.Character, RoundedToQuarters(request.Size),
                                           RoundedToQuarters(request.Shift), RoundedToQuarters(request.Stroke)));
    return entry->second;
}

void GlyphAtlas::EndFrame()
{
    if (m_cursor.y + m_shelfHeight < NearlyFull)
        return;
    std::ranges::fill(m_texture.EditRawData(), 0);
    m_glyphs.clear();
    m_cursor = {};
    m_shelfHeight = 0;
}

AtlasGlyph GlyphAtlas::Add(const GlyphBitmap& bitmap)
{
    const Vector2Int size = bitmap.Size + 2 * Margin;
    const std::optional<Vector2Int> corner = bitmap.Coverage.empty() ? std::nullopt : Reserve(size);
    // Find keeps this empty result too, so a blank, or a glyph without room, is not rasterized
    // again until the atlas is cleared.
    if (!corner)
        return {};
    m_texture.SetBlock(*corner + Margin, bitmap.Size, bitmap.Coverage);
    // A 10 by 12 bitmap takes 12 by 14 pixels; with an offset of (1, -2) its area starts at (0,
    // -3).
    return {.Area = Rect::FromMinMax(bitmap.Offset - Margin, bitmap.Offset - Margin + size),
            .Uv = Rect::FromMinMax(Vector2(*corner) / Vector2(Side), Vector2(*corner + size) / Vector2(Side))};
}

std::optional<Vector2Int> GlyphAtlas::Reserve(Vector2Int size)
{
    // With the cursor at 2040, a glyph 12 wide would end at 2052, so it opens a new shelf above
    // the tallest glyph of this one.
    if (m_cursor.x + size.x > Side)
        m_cursor = {0, m_cursor.y + std::exchange(m_shelfHeight, 0)};
    if (m_cursor.y + size.y > Side)
        return std::nullopt;
    m_shelfHeight = std::max(m_shelfHeight, size.y);
    return std::exchange(m_cursor, m_cursor + Vector2Int(size.x, 0));
}

} // namespace Engine
