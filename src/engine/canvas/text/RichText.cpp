/*
 * Decodes UTF-8 into characters that each carry the style in force where they stand. ParseRichText
 * offers the text to OpenTags at every step; a known tag is swallowed and changes the state, and
 * otherwise one code point is taken and given the present style. A refused tag leaves the view as
 * it was, so its '<' is printed and parsing goes on right behind it.
 */
#include "engine/canvas/text/RichText.h"

#include "engine/assets/Utf8.h"

#include <array>

namespace Engine
{
namespace
{

std::optional<Color> ParseColor(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::uint32_t> Names[] = {
        {"white", 0xffffff},  {"black", 0x000000},  {"grey", 0x808080},    {"red", 0xff0000},
        {"green", 0x008000},  {"lime", 0x00ff00},   {"blue", 0x0000ff},    {"cyan", 0x00ffff},
        {"yellow", 0xffff00}, {"orange", 0xffa500}, {"magenta", 0xff00ff},
    };
    // The length test matters for a lone quote, which both starts and ends the text: size() - 2
    // would wrap round.
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"'))
        text = text.substr(1, text.size() - 2);
    for (const auto& [name, rgb] : Names)
    {
        if (name == text)
            return Color::FromHex(rgb);
    }
    return Color::Parse(text);
}

/// The tags that are open at one point of a text.
class OpenTags
{
public:
    /// Takes the tag that the text starts with, if it is one of ours.
    bool TryTake(std::string_view& text)
    {
        // In "< 3 <b>" the first try reads " 3 <b" as the tag and is refused; the real tag is
        // found once the walk reaches it.
        const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !TryObey(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t code, FontStyle base) const
    {
        return {.Code = code,
                .Bold = m_bold > 0 || base == FontStyle::Bold || base == FontStyle::BoldItalic,
                .Italic = m_italic > 0 || base == FontStyle::Italic || base == FontStyle::BoldItalic,
                .Tint = m_colorCount > 0 ? std::optional(m_colors[m_colorCount - 1]) : std::nullopt};
    }

private:
    bool TryObey(std::string_view tag)
    {
        constexpr std::string_view ColorOpener = "color=";
        if (tag.starts_with(ColorOpener))
            return TryOpenColor(ParseColor(tag.substr(ColorOpener.size())));
        if (tag == "/color")
            return TryClose(m_colorCount);
        if (tag == "/b" || tag == "/i")
            return TryClose(tag == "/b" ? m_bold : m_italic);
        if (tag != "b" && tag != "i")
            return false;
        // Counted and not flagged, so in "<b><b>x</b>y" the y is still bold.
        ++(tag == "b" ? m_bold : m_italic);
        return true;
    }

    bool TryOpenColor(const std::optional<Color>& color)
    {
        // A ninth colour inside eight open ones is refused and printed, and the next closer then
        // ends the eighth.
        if (!color || m_colorCount == m_colors.size())
            return false;
        m_colors[m_colorCount++] = *color;
        return true;
    }

    static bool TryClose(std::size_t& depth)
    {
        if (depth == 0)
            return false;
        --depth;
        return true;
    }

    std::array<Color, 8> m_colors;
    std::size_t m_colorCount = 0;
    std::size_t m_bold = 0;
    std::size_t m_italic = 0;
};

} // namespace

void ParseRichText(std::string_view text, const TextFormat& format, std::vector<StyledCharacter>& characters)
{
    characters.clear();
    OpenTags tags;
    while (!text.empty())
    {
        if (format.RichText && tags.TryTake(text))
            continue;
        // Dropping '\r' leaves a single '\n' of a Windows line end. TakeCodePoint has to shorten
        // the view, or the loop would not end.
        if (const char32_t code = TakeCodePoint(text); code != '\r')
            characters.push_back(tags.Style(code == '\t' ? ' ' : code, format.Style));
    }
}

} // namespace Engine
