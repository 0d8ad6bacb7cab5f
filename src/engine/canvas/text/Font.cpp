/*
 * Loads a typeface through FreeType and serves two needs: measures for layout, and coverage
 * bitmaps for drawing. Measures are read in design units and divided by the units of an em, so
 * they do not depend on the size that Rasterize last set on the same face. Both load into the
 * face's single glyph slot, so a result has to be copied out before the next load.
 */
#include "engine/canvas/text/Font.h"

#include "engine/assets/Assets.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace Engine
{
namespace
{

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels)
{
    return RoundToInt(pixels * 64.0f);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph)
{
    const Vector2Int size(glyph.bitmap.width, glyph.bitmap.rows);
    // FreeType gives the height of the top row above the baseline: a top of 10 with 12 rows puts
    // the bottom edge at -2.
    GlyphBitmap copy{.Offset = {glyph.left, glyph.top - size.y}, .Size = size, .Coverage = {}};
    copy.Coverage.resize(size.x * size.y);
    // Turns the rows over, as FreeType's first row is the top one. The source steps by its pitch,
    // which may be wider than a row; the copy is packed.
    for (int row = 0; row < size.y; ++row)
        std::copy_n(glyph.bitmap.buffer + row * glyph.bitmap.pitch, size.x, copy.Coverage.end() - (row + 1) * size.x);
    return copy;
}

} // namespace

struct Font::Face
{
    FT_Library Library = nullptr;
    FT_Face Outlines = nullptr;
    FT_Stroker Stroker = nullptr;

    ~Face()
    {
        // The stroker frees its memory through the library and has to go first. Closing the
        // library closes the face with it.
        FT_Stroker_Done(Stroker);
        FT_Done_FreeType(Library);
    }

    float ToFraction(FT_Pos designUnits) const { return static_cast<float>(designUnits) / Outlines->units_per_EM; }

    FT_Glyph_Metrics Measure(char32_t character) const
    {
        // A character that the font lacks loads its missing-glyph shape and is measured as that; a
        // failed load measures zero.
        const bool loaded = FT_Load_Char(Outlines, character, FT_LOAD_NO_SCALE) == FT_Err_Ok;
        return loaded ? Outlines->glyph->metrics : FT_Glyph_Metrics{};
    }
};

Font& Font::Get(bool bold)
{
    struct Family final : System
    {
        Font Regular{Assets::FontFolder() / "Play-Regular.ttf"};
        Font Bold{Assets::FontFolder() / "Play-Bold.ttf"};
    };
    return bold ? GetSystem<Family>().Bold : GetSystem<Family>().Regular;
}

Font::Font(const std::filesystem::path& file) : m_face(std::make_unique<Face>())
{
    // Each call returns non-zero on failure, and the first failure stops the chain. m_face is
    // complete by then, so its destructor releases what was opened.
    if (FT_Init_FreeType(&m_face->Library) || FT_New_Face(m_face->Library, file.c_str(), 0, &m_face->Outlines) ||
        FT_Stroker_New(m_face->Library, &m_face->Stroker))
        throw AssetError(file.string() + ": cannot load the font");
    m_capitalHeight = m_face->ToFraction(m_face->Measure('H').horiBearingY);
}

Font::~Font() = default;

float Font::Advance(char32_t character)
{
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew)
        entry->second = m_face->ToFraction(m_face->Measure(character).horiAdvance);
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const
{
    const FT_Face face = m_face->Outlines;
    FT_Vector kerning{};
    if (FT_HAS_KERNING(face))
        FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED,
                       &kerning);
    return m_face->ToFraction(kerning.x);
}

GlyphBitmap Font::Rasterize(char32_t character, float size, float shift, float stroke)
{
    // Light hinting fits heights to the pixel grid and leaves widths as they were laid out.
    const FT_Face face = m_face->Outlines;
    // At 72 dots an inch a point is a pixel, so a size of 12.25 pixels is passed as 784.
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 72, 72) ||
        FT_Load_Char(face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP))
        return {};
    FT_Outline_Translate(&face->glyph->outline, ToFixed(shift), 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph))
        return {};
    if (stroke > 0.0f)
    {
        FT_Stroker_Set(m_face->Stroker, ToFixed(stroke), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps only the outer border, which is the letter grown all round, and frees the glyph it
        // replaces.
        FT_Glyph_StrokeBorder(&glyph, m_face->Stroker, false, true);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == FT_Err_Ok;
    // Takes ownership only now, because the calls above may put another glyph in the pointer.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(glyph, &FT_Done_Glyph);
    return drawn ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

} // namespace Engine
