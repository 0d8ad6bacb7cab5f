/*
 * Parses hex colour text, with one digit per channel for the short forms and two for the long; a
 * missing alpha stays 255.
 */
#include "engine/math/Color.h"

#include <array>
#include <charconv>

namespace Engine
{

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    std::array<int, 4> bytes{0, 0, 0, 255};
    for (std::size_t i = 0; i * digits < text.size(); ++i)
    {
        const char* first = text.data() + i * digits;
        std::uint8_t value = 0;
        // Parsing stops at the first character that is no hex digit, so "1g" ends early and is
        // refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        // Repeats the digit: 8 becomes 0x88, or 136.
        bytes[i] = digits == 1 ? value * 17 : value;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

} // namespace Engine
