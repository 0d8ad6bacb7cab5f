#include "core/text/StringUtil.h"

#include "core/text/Parsing.h"
#include "engine/assets/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <locale>

namespace App::StringUtil
{
namespace
{

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string UpperCaseOf(char32_t letter)
{
    static const std::locale unicode("C.UTF-8");
    const auto upper = static_cast<char32_t>(std::toupper(static_cast<wchar_t>(letter), unicode));

    std::array<char8_t, 4> bytes{};
    std::mbstate_t state{};
    const char32_t* read = nullptr;
    char8_t* written = nullptr;
    std::use_facet<std::codecvt<char32_t, char8_t, std::mbstate_t>>(unicode).out(state, &upper, &upper + 1, read,
                                                                                 bytes.begin(), bytes.end(), written);
    return {bytes.data(), written};
}

} // namespace

std::string FormatDescription(std::string_view text)
{
    std::string formatted(text);
    ReplaceAll(formatted, DescriptionHiglightTagStart, DescriptionReplacementTagStart);
    ReplaceAll(formatted, DescriptionHighlightTagEnd, DescriptionReplacementTagEnd);
    return formatted;
}

void ParseStringList(std::string_view text, std::vector<std::string>& outList)
{
    outList = text.empty() ? std::vector<std::string>() : Parsing::Split(text, ';');
}

std::string StripNonAsciiCharacters(std::string text)
{
    std::erase_if(text, [](unsigned char byte) { return byte > 0x7f; });
    return text;
}

std::string FirstLetterToUpper(std::string text)
{
    if (text.empty())
        return text;
    std::string_view rest = text;
    const std::string first = UpperCaseOf(Engine::TakeCodePoint(rest));
    return first + std::string(rest);
}

std::string ToUpper(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

std::string ToLower(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

} // namespace App::StringUtil
