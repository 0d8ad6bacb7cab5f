/*
 * Keeps a string laid out and turns it into textured quads. The work is put off and done in
 * stages: Parsed lays the text out again when the string or the format has changed, Arranged fits
 * it to the box when that happened or the box differs, and BuildMesh draws the result.
 * ChooseRaster compares the placement with the last one to pick the pixel size and the snapping,
 * by which AddGlyph asks the atlas for glyphs.
 */
#include "engine/canvas/text/Text.h"

#include "engine/canvas/text/GlyphAtlas.h"

namespace Engine
{
namespace
{

/// How far an italic letter leans, as a share of its height.
constexpr float Slant = 0.2f;
/// Below this many pixels, letters set on whole pixels look unevenly spaced.
constexpr float FineSpacingBelow = 40.0f;

/// The next of a few sizes an octave, so that a growing text does not fill the atlas with one size a frame.
float NextCoarseSize(float pixels)
{
    // Steps by half octaves from 8, always upward: 30 pixels become 32, and 33 become about 45.
    return std::exp2(std::ceil(std::log2(std::max(pixels, 8.0f)) * 2.0f) / 2.0f);
}

} // namespace

REGISTER_COMPONENT(Text);

void Text::SetText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    // An empty value differs from every format, so the next Parsed lays the text out anew.
    m_parsedAs.reset();
}

float Text::PreferredWidth()
{
    return Parsed().PreferredWidth();
}

float Text::PreferredHeight()
{
    // Wrapping makes the height depend on the width, so the rect needs its final width before this
    // is asked.
    return Parsed().PreferredHeight(GetRect().Size().x);
}

const TextLayout& Text::Arranged()
{
    // Has to come before the comparison, since it may reset m_arrangedIn.
    TextLayout& layout = Parsed();
    if (const Rect box = GetRect().LocalRect(); std::exchange(m_arrangedIn, box) != box)
        layout.Arrange(box);
    return layout;
}

const Texture* Text::BuildMesh(UiMesh& mesh, const Placement& placement)
{
    const TextLayout& layout = Arranged();
    if (layout.FontSize() <= 0.0f)
        return nullptr;
    // Chosen once for all glyphs, because the call also stores the placement that the next one is
    // compared with.
    const Raster raster = ChooseRaster(placement);
    const Color& color = GetColor();

    // All outlines first, or each would cover the letter before it.
    if (const float stroke = m_outline.Width * layout.FontSize() / m_format.Size; stroke > 0.0f)
    {
        // The stroke shrinks with fitted letters: a width of 2 at size 40 is 1 when the text is
        // laid out at 20.
        for (const PlacedCharacter& placed : layout.Characters())
            AddGlyph(mesh, placed, raster, stroke, m_outline.Tint.WithAlpha(m_outline.Tint.a * color.a));
    }
    for (const PlacedCharacter& placed : layout.Characters())
    {
        // A tag replaces the colour but not the fading: alpha 0.5 in both gives 0.25.
        const std::optional<Color>& tagged = placed.Character.Tint;
        AddGlyph(mesh, placed, raster, 0.0f, tagged ? tagged->WithAlpha(tagged->a * color.a) : color);
    }
    return &GetSystem<GlyphAtlas>().GetTexture();
}

LayoutSize Text::Measure(Dimension dimension)
{
    return {.Preferred = dimension == Width ? PreferredWidth() : PreferredHeight()};
}

void Text::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("Text", m_text);
    fields("Size", m_format.Size);
    fields("Style", m_format.Style);
    fields("Align", m_format.Align);
    fields("LineSpacing", m_format.LineSpacing);
    fields("RichText", m_format.RichText);
    fields("Wrap", m_format.Wrap);
    fields("Truncate", m_format.Truncate);
    fields("BestFit", m_format.BestFit);
    fields("Outline", m_outline.Width);
    fields("OutlineColor", m_outline.Tint);
}

// Draws in the text's own colour, without tags or outline. It does not renew the layout, so
// Arranged must have run since the last change.
void Text::AddCharacter(UiMesh& mesh, const PlacedCharacter& placed, const Placement& placement)
{
    AddGlyph(mesh, placed, ChooseRaster(placement), 0.0f, GetColor());
}

TextLayout& Text::Parsed()
{
    if (std::exchange(m_parsedAs, m_format) != m_format)
    {
        m_layout.SetText(m_text, m_format);
        m_arrangedIn.reset();
    }
    return m_layout;
}

// A text at rest is drawn pixel for pixel. One on the move is not, or it would jitter against its panel.
Text::Raster Text::ChooseRaster(const Placement& placement)
{
    // The first time, the placement is compared with itself and so counts as at rest.
    const Placement last = std::exchange(m_lastPlacement, placement).value_or(placement);
    const float fontSize = m_layout.FontSize();
    const float pixels = fontSize * placement.Scale();
    // While the scale changes, font size 20 at scale 1.5 asks for 32 pixels instead of 30, a
    // raster scale of 1.6. Text above the limit is stretched from glyphs of 256.
    if (std::abs(last.Scale() / placement.Scale() - 1.0f) > 1e-4f || pixels > GlyphAtlas::MaxGlyphSize)
        return {.Scale = std::min(NextCoarseSize(pixels), GlyphAtlas::MaxGlyphSize) / fontSize, .SnapOrigin = {}};

    const bool atRest = placement.IsUpright() && Distance(last.Origin, placement.Origin) < 0.01f;
    return {.Scale = placement.Scale(), .SnapOrigin = atRest ? std::optional(placement.Origin) : std::nullopt};
}

void Text::AddGlyph(UiMesh& mesh, const PlacedCharacter& placed, const Raster& raster, float stroke,
                    const Color& tint) const
{
    GlyphRequest request{.Character = placed.Character.Code,
                         .Bold = placed.Character.Bold,
                         .Size = m_layout.FontSize() * raster.Scale,
                         .Stroke = stroke * raster.Scale};
    Vector2 pen = placed.Pen * raster.Scale;
    if (raster.SnapOrigin)
    {
        const Vector2 onScreen = *raster.SnapOrigin + pen;
        const float steps = request.Size < FineSpacingBelow ? 4.0f : 1.0f;
        // At size 20, x = 10.3 becomes 10.25: the pen goes to pixel 10 and the glyph is drawn with
        // a shift of 0.25. From size 40 on, the shift is zero.
        const float x = std::round(onScreen.x * steps) / steps;
        request.Shift = x - std::floor(x);
        pen = Vector2(std::floor(x), std::round(onScreen.y)) - *raster.SnapOrigin;
    }

    const AtlasGlyph& glyph = GetSystem<GlyphAtlas>().Find(request);
    if (glyph.Area.width <= 0.0f)
        return;
    mesh.AddRect(glyph.Area, glyph.Uv, tint);
    for (UiVertex& vertex : mesh.Vertices().last(4))
    {
        if (placed.Character.Italic)
            vertex.Position.x += vertex.Position.y * Slant;
        // Back from pixels to the text's own units, which the placement will scale again.
        vertex.Position = (pen + vertex.Position) / raster.Scale;
    }
}

} // namespace Engine
