#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace App
{

/// A 128-bit identifier; all zeros until one is made.
struct Guid
{
    std::array<std::uint8_t, 16> Bytes{};

    static Guid NewGuid();

    /// Hyphens and letter case do not matter.
    static std::optional<Guid> Parse(std::string_view text);

    /// 8-4-4-4-12 digits in lower case.
    std::string ToString() const;

    bool operator==(const Guid&) const = default;
};

} // namespace App
