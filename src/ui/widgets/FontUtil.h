/*
 * Scans the bytes of a string, not its characters: in UTF-8 each byte of a non-ASCII character is
 * above 0x7f, and an empty string gives false.
 */
#pragma once

#include <algorithm>
#include <string_view>

namespace View::FontUtil
{

constexpr bool StringHasNonAsciiCharacters(std::string_view str)
{
    // Unsigned, since a signed char would be negative for such bytes and never exceed 0x7f.
    return std::ranges::any_of(str, [](unsigned char byte) { return byte > 0x7f; });
}

} // namespace View::FontUtil
