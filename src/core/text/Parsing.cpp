#include "core/text/Parsing.h"

#include "engine/assets/Utf8.h"

#include <cctype>

namespace App::Parsing
{

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Space = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Space), text.size()));
    return text.substr(0, text.find_last_not_of(Space) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces(1);
    for (const char c : text)
    {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string units;
    while (!text.empty())
    {
        const char32_t point = Engine::TakeCodePoint(text);
        if (point > 0xffff)
            units += static_cast<char16_t>(0xd800 + ((point - 0x10000) >> 10));
        units += static_cast<char16_t>(point > 0xffff ? 0xdc00 + (point & 0x3ff) : point);
    }
    return units;
}

std::optional<bool> TryParseBool(std::string_view text)
{
    if (EqualsIgnoreCase(Trim(text), "true"))
        return true;
    if (EqualsIgnoreCase(Trim(text), "false"))
        return false;
    return std::nullopt;
}

} // namespace App::Parsing
