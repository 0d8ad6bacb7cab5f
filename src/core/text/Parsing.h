#pragma once

#include "engine/assets/EnumNames.h"

#include <charconv>
#include <string>
#include <vector>

/// Reading values from text, the same way in every locale.
namespace App::Parsing
{

std::string_view Trim(std::string_view text);

/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The UTF-16 units of UTF-8 text; a byte that does not belong becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);

/// Takes surrounding white space and a leading sign; a float may also hold commas between its thousands.
template <typename T>
std::optional<T> TryParseNumber(std::string_view text)
{
    std::string digits(Trim(text));
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.erase(0, 1);
    if constexpr (std::is_floating_point_v<T>)
        std::erase(digits, ',');

    T value{};
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

/// "True" or "False", in any letter case.
std::optional<bool> TryParseBool(std::string_view text);

/// Takes a name, a number, or several names joined by commas, whose bits are combined.
template <typename E>
std::optional<E> TryParseEnum(std::string_view text)
{
    using Bits = std::underlying_type_t<E>;
    if (const std::optional<Bits> number = TryParseNumber<Bits>(text))
        return static_cast<E>(*number);

    Bits bits = 0;
    for (const std::string& name : Split(text, ','))
    {
        const std::optional<E> value = Engine::ParseEnum<E>(Trim(name));
        if (!value)
            return std::nullopt;
        bits |= static_cast<Bits>(*value);
    }
    return static_cast<E>(bits);
}

} // namespace App::Parsing
