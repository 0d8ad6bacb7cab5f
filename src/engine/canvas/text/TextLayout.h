#pragma once

#include "engine/canvas/text/RichText.h"
#include "engine/math/Geometry.h"

#include <span>

namespace Engine
{

struct PlacedCharacter
{
    StyledCharacter Character;
    /// On the baseline.
    Vector2 Pen;
};

/// Breaks a text into lines and places its characters. It keeps its buffers, so laying out again does not allocate.
class TextLayout
{
public:
    /// A line's height as a multiple of the font size. Capitals stand in the middle of it.
    static constexpr float LineHeight = 1.2f;

    void SetText(std::string_view text, const TextFormat& format);

    // The room needed at the full font size: the longest line without wrapping, and all lines at a given width.
    float PreferredWidth() const { return m_naturalWidth * m_format.Size; }
    float PreferredHeight(float width);

    /// Places the text in the rectangle; what follows describes the result.
    void Arrange(const Rect& box);

    /// Without spaces and line breaks.
    std::span<const PlacedCharacter> Characters() const { return m_placed; }
    /// Below the format's size when best fit has shrunk the text.
    float FontSize() const { return m_fontSize; }
    int LineCount() const { return m_lineCount; }
    /// Where one more character would go.
    Vector2 EndPen() const { return m_endPen; }

private:
    /// Widths are multiples of the font size.
    struct Line
    {
        std::size_t Begin = 0;
        std::size_t End = 0;
        float Width = 0.0f;
        bool SplitsWord = false;
    };

    void MeasureCharacters();
    void BreakLines(float maxWidth, float fontSize);
    Line TakeLine(std::size_t& position, float room) const;
    float WidestLine() const;
    float HeightOf(std::size_t lineCount, float fontSize) const;
    bool Fits(Vector2 room, float fontSize);
    float LargestSizeThatFits(Vector2 room);
    void PlaceLine(const Line& line, Vector2 pen);

    TextFormat m_format;
    std::vector<StyledCharacter> m_characters;
    std::vector<float> m_advances;
    float m_naturalWidth = 0.0f;
    std::vector<Line> m_lines;

    std::vector<PlacedCharacter> m_placed;
    float m_fontSize = 0.0f;
    int m_lineCount = 0;
    Vector2 m_endPen;
};

} // namespace Engine
