#pragma once

#include <bit>
#include <string_view>

namespace Engine
{

/// Takes the first character off text that is not empty. A byte that does not belong gives U+FFFD.
constexpr char32_t TakeCodePoint(std::string_view& text)
{
    constexpr char32_t Replacement = 0xfffd;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    char32_t point = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i)
    {
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return Replacement;
        point = point << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return point;
}

} // namespace Engine
