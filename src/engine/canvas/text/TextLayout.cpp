/*
 * Breaks styled characters into lines and gives each one that is not a space a pen position.
 * SetText parses and measures once, in multiples of the font size, so Arrange and PreferredHeight
 * can try other widths and sizes just by breaking lines again. All three refill m_lines, so it
 * holds only the latest break; the placed characters, chosen size, line count and end pen change
 * in Arrange alone.
 */
#include "engine/canvas/text/TextLayout.h"

#include "engine/canvas/text/Font.h"

namespace Engine
{
namespace
{

/// In canvas units. A rectangle sized to fit its text must not wrap it over a rounding error.
constexpr float Tolerance = 0.05f;

} // namespace

void TextLayout::SetText(std::string_view text, const TextFormat& format)
{
    m_format = format;
    ParseRichText(text, format, m_characters);
    MeasureCharacters();
    BreakLines(Infinity, 1.0f);
    m_naturalWidth = WidestLine();
}

float TextLayout::PreferredHeight(float width)
{
    BreakLines(width, m_format.Size);
    return HeightOf(m_lines.size(), m_format.Size);
}

void TextLayout::Arrange(const Rect& box)
{
    // The search can end on a size it never tried, so the lines must be broken again for the
    // chosen one.
    m_fontSize = LargestSizeThatFits(box.Size());
    BreakLines(box.width, m_fontSize);
    while (m_format.Truncate && m_lines.size() > 1 && HeightOf(m_lines.size(), m_fontSize) > box.height + Tolerance)
        m_lines.pop_back();
    m_lineCount = static_cast<int>(m_lines.size());

    const Vector2 share = LeadingShare(m_format.Align);
    const float top = box.Max().y - (box.height - HeightOf(m_lines.size(), m_fontSize)) * share.y;
    float baseline = top - (LineHeight + Font::Get(true).CapitalHeight()) * 0.5f * m_fontSize;
    m_placed.clear();
    for (const Line& line : m_lines)
    {
        PlaceLine(line, {box.x + (box.width - line.Width * m_fontSize) * share.x, baseline});
        baseline -= LineHeight * m_format.LineSpacing * m_fontSize;
    }
}

void TextLayout::MeasureCharacters()
{
    m_advances.resize(m_characters.size());
    for (std::size_t i = 0; i < m_characters.size(); ++i)
    {
        Font& font = Font::Get(m_characters[i].Bold);
        m_advances[i] = font.Advance(m_characters[i].Code);
        if (i + 1 < m_characters.size())
            m_advances[i] += font.Kerning(m_characters[i].Code, m_characters[i + 1].Code);
    }
}

void TextLayout::BreakLines(float maxWidth, float fontSize)
{
    // A rectangle with no width is a point to hang the text on.
    const float room = m_format.Wrap && maxWidth > 0.0f ? (maxWidth + Tolerance) / fontSize : Infinity;
    m_lines.clear();
    // Position may equal the length, so an empty text, or one ending in a line break, still yields
    // a last, empty line. WidestLine and HeightOf need at least one.
    for (std::size_t position = 0; position <= m_characters.size();)
        m_lines.push_back(TakeLine(position, room));
}

/// Leaves `position` at the start of the next line, or one past the end of the text after the last.
TextLayout::Line TextLayout::TakeLine(std::size_t& position, float room) const
{
    Line line{.Begin = position, .End = position};
    std::optional<Line> wholeWords;
    std::size_t wordStart = 0;
    for (; line.End < m_characters.size() && m_characters[line.End].Code != '\n'; ++line.End)
    {
        const std::size_t i = line.End;
        const bool isSpace = m_characters[i].Code == ' ';
        const char32_t previous = i > line.Begin ? m_characters[i - 1].Code : ' ';
        // A line may end before a space that follows a word, or after a hyphen inside one, but not
        // after a leading hyphen as in "-5".
        if (previous != ' ' && (isSpace || (previous == '-' && i > line.Begin + 1 && m_characters[i - 2].Code != ' ')))
        {
            wholeWords = line;
            wordStart = i;
        }
        if (isSpace)
            wordStart = i + 1;
        else if (i > line.Begin && line.Width + m_advances[i] > room)
        {
            // With advances of 1 and room for 4, "ab cd" overflows at 'd': the line is "ab" and
            // the next starts at 'c'. With no earlier break the word is split, after at least one
            // character so that BreakLines moves on.
            position = wholeWords ? wordStart : i;
            line.SplitsWord = true;
            return wholeWords.value_or(line);
        }
        line.Width += m_advances[i];
    }
    position = line.End + 1;
    return line;
}

float TextLayout::WidestLine() const
{
    return std::ranges::max(m_lines, {}, &Line::Width).Width;
}

float TextLayout::HeightOf(std::size_t lineCount, float fontSize) const
{
    return (1.0f + static_cast<float>(lineCount - 1) * m_format.LineSpacing) * LineHeight * fontSize;
}

bool TextLayout::Fits(Vector2 room, float fontSize)
{
    BreakLines(room.x, fontSize);
    return std::ranges::none_of(m_lines, &Line::SplitsWord) && WidestLine() * fontSize <= room.x + Tolerance &&
           HeightOf(m_lines.size(), fontSize) <= room.y + Tolerance;
}

float TextLayout::LargestSizeThatFits(Vector2 room)
{
    float size = m_format.Size;
    // The lower bound is returned untested: from 40 with BestFit 38.5 the sizes are 40, 39 and
    // 38.5.
    while (m_format.BestFit > 0.0f && size > m_format.BestFit && !Fits(room, size))
        size = std::max(size - 1.0f, m_format.BestFit);
    return size;
}

void TextLayout::PlaceLine(const Line& line, Vector2 pen)
{
    for (std::size_t i = line.Begin; i < line.End; ++i)
    {
        if (m_characters[i].Code != ' ')
            m_placed.push_back({m_characters[i], pen});
        pen.x += m_advances[i] * m_fontSize;
    }
    m_endPen = pen;
}

} // namespace Engine
