/*
 * Parses and prints colours as text and gives access to channels by number.
 */
#include "core/text/ColorInt.h"

#include "core/text/ColorUtil.h"

#include <fmt/format.h>

#include <stdexcept>

namespace App
{
namespace
{

int ReadPair(std::string_view digits, std::size_t at)
{
    if (digits.size() < at + 2 || !ColorUtil::IsValidColorHex(digits.substr(at, 2)))
        throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal colour.", digits));
    return std::stoi(std::string(digits.substr(at, 2)), nullptr, 16);
}

} // namespace

ColorInt ColorInt::FromHex(std::string_view hex)
{
    const std::string_view digits = hex.substr(hex.starts_with('#') ? 1 : 0);
    // More than seven characters means alpha is present: "#FF8000" has seven and gets 255,
    // "FF800040" has eight and gets 64.
    return {ReadPair(digits, 0), ReadPair(digits, 2), ReadPair(digits, 4), hex.size() > 7 ? ReadPair(digits, 6) : 255};
}

std::string ColorInt::ToHexString() const
{
    // Unsigned, so a negative channel prints as its two's complement: -1 gives FFFFFFFF, not two
    // digits.
    const glm::uvec4 bits(r, g, b, a);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bits.x, bits.y, bits.z, bits.w);
}

std::string ColorInt::ToString(std::string_view format) const
{
    // Doubled braces survive the first pass, so "03" makes "{:03}" and a channel of 7 prints as
    // 007.
    const std::string pattern = fmt::format("RGBA({{:{0}}}, {{:{0}}}, {{:{0}}}, {{:{0}}})", format);
    return fmt::format(fmt::runtime(pattern), r, g, b, a);
}

int& ColorInt::operator[](int index)
{
    switch (index)
    {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: throw std::out_of_range("Invalid ColorInt index!");
    }
}

} // namespace App
