#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine
{

/// One drawn character: a byte of coverage a pixel, bottom row first.
struct GlyphBitmap
{
    /// Of the bottom-left corner, from the pen on the baseline.
    Vector2Int Offset;
    Vector2Int Size;
    std::vector<std::uint8_t> Coverage;
};

/// A typeface. Measures are fractions of the font size and unhinted, so a text breaks alike at every resolution.
class Font
{
public:
    /// The game's typeface, kept for the whole run.
    static Font& Get(bool bold);

    /// Throws AssetError when the file is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right) const;
    float CapitalHeight() const { return m_capitalHeight; }

    /// The glyph is moved right by `shift` and grown all round by `stroke`; all three are in pixels.
    GlyphBitmap Rasterize(char32_t character, float size, float shift, float stroke);

private:
    struct Face;

    std::unique_ptr<Face> m_face;
    std::unordered_map<char32_t, float> m_advances;
    float m_capitalHeight = 0.0f;
};

} // namespace Engine
