#include "core/text/StringUtil.h"

#include "core/text/Parsing.h"

#include <cctype>

namespace App::StringUtil
{
namespace
{

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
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
    if (!text.empty())
        text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

} // namespace App::StringUtil
