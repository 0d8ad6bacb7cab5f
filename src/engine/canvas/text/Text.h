#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/TextLayout.h"

namespace Engine
{

/// A border stroked round the letters. It fades with the text's colour.
struct TextOutline
{
    /// In canvas units; 0 for none. It shrinks with a text that is fitted.
    float Width = 0.0f;
    Color Tint = Colors::Black;
};

/// A label. Unlike other graphics it lets the pointer through unless told otherwise.
class Text : public Graphic, public ILayoutSource
{
public:
    Text() { SetRaycastTarget(false); }

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);

    TextFormat& Format() { return m_format; }
    const TextFormat& Format() const { return m_format; }
    float FontSize() const { return m_format.Size; }
    void SetFontSize(float size) { m_format.Size = size; }

    TextOutline& Outline() { return m_outline; }
    const TextOutline& Outline() const { return m_outline; }

    /// Of the longest line, unwrapped.
    float PreferredWidth();
    /// At the rectangle's present width.
    float PreferredHeight();
    /// Where the characters stand in the rectangle now.
    const TextLayout& Arranged();

    const Texture* BuildMesh(UiMesh& mesh, const Placement& placement) override;
    LayoutSize Measure(Dimension dimension) override;
    void Describe(Fields& fields) override;

protected:
    /// Adds a character that is no part of the text, in the text's size and colour.
    void AddCharacter(UiMesh& mesh, const PlacedCharacter& placed, const Placement& placement);

private:
    /// How this frame's glyphs meet the screen.
    struct Raster
    {
        /// Glyph pixels to a canvas unit.
        float Scale = 1.0f;
        /// Set when glyph pixels are to fall on screen pixels: where the pivot lies on the screen.
        std::optional<Vector2> SnapOrigin;
    };

    TextLayout& Parsed();
    Raster ChooseRaster(const Placement& placement);
    void AddGlyph(UiMesh& mesh, const PlacedCharacter& placed, const Raster& raster, float stroke,
                  const Color& tint) const;

    std::string m_text;
    TextFormat m_format;
    TextOutline m_outline;

    TextLayout m_layout;
    std::optional<TextFormat> m_parsedAs;
    std::optional<Rect> m_arrangedIn;
    std::optional<Placement> m_lastPlacement;
};

} // namespace Engine
