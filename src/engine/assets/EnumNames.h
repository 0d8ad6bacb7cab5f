#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of any `enum class`, read from the compiler: no list to keep in step with the declaration.
namespace Engine
{

/// The values that are searched for names. Specialise it for an enumeration that reaches outside them.
template <typename E>
inline constexpr std::pair<int, int> EnumRange{0, 47};

template <typename E>
struct EnumEntry
{
    E Value;
    std::string_view Name;
};

namespace Detail
{

/// The signature reads "... Value = Scope::Name; ..." for an enumerator and "... Value = (Scope)7; ..." otherwise.
template <auto Value>
constexpr std::string_view EnumeratorName()
{
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(" :)") + 1);
    return text.front() == '-' || (text.front() >= '0' && text.front() <= '9') ? std::string_view() : text;
}

template <typename E, int... Offsets>
constexpr auto FindEnumEntries(std::integer_sequence<int, Offsets...>)
{
    constexpr int First = EnumRange<E>.first;
    constexpr std::array candidates{
        EnumEntry<E>{static_cast<E>(First + Offsets), EnumeratorName<static_cast<E>(First + Offsets)>()}...};
    constexpr auto IsNamed = [](const EnumEntry<E>& entry) { return !entry.Name.empty(); };
    std::array<EnumEntry<E>, std::ranges::count_if(candidates, IsNamed)> entries{};
    std::ranges::copy_if(candidates, entries.begin(), IsNamed);
    return entries;
}

} // namespace Detail

/// Every enumerator with its name, ascending by value.
template <typename E>
inline constexpr auto EnumEntries =
    Detail::FindEnumEntries<E>(std::make_integer_sequence<int, EnumRange<E>.second - EnumRange<E>.first + 1>());

/// Every enumerator, ascending by value.
template <typename E>
inline constexpr auto EnumValues = []
{
    std::array<E, EnumEntries<E>.size()> values{};
    std::ranges::transform(EnumEntries<E>, values.begin(), &EnumEntry<E>::Value);
    return values;
}();

/// Empty for a value that has no name.
template <typename E>
constexpr std::string_view EnumName(E value)
{
    const auto entry = std::ranges::find(EnumEntries<E>, value, &EnumEntry<E>::Value);
    return entry == EnumEntries<E>.end() ? std::string_view() : entry->Name;
}

template <typename E>
constexpr std::optional<E> ParseEnum(std::string_view name)
{
    const auto entry = std::ranges::find(EnumEntries<E>, name, &EnumEntry<E>::Name);
    return entry == EnumEntries<E>.end() ? std::nullopt : std::optional(entry->Value);
}

} // namespace Engine
