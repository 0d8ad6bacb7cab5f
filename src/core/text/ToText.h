#pragma once

#include "engine/assets/EnumNames.h"

#include <fmt/format.h>

#include <string>

namespace App
{

/// A value's text form: an enumerator's name, "True" or "False", its own ToString(), or what fmt makes of it.
template <typename T>
std::string ToText(const T& value)
{
    if constexpr (std::is_enum_v<T>)
    {
        const std::string_view name = Engine::EnumName(value);
        return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
    }
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else if constexpr (requires { value.has_value(); })
        return value ? ToText(*value) : std::string();
    else
        return fmt::to_string(value);
}

} // namespace App
