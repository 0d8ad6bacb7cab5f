#pragma once

#include "core/data/Guid.h"
#include "core/data/XXHash.h"

/// Hashes that come out the same on every run and machine.
namespace App::HashUtil
{

template <std::same_as<int>... Ints>
int GetHashCode(Ints... values)
{
    const std::array words{values...};
    return static_cast<int>(XXHash(128).GetHash(std::span<const int>(words)));
}

/// Over the UTF-16 units up to the first zero; 0 for the empty text.
int GetHashCode(std::string_view text);
int GetHashCode(const Guid& guid);

std::string GetBase64HashCodeMD5(std::span<const std::byte> bytes);
/// Every unit outside ASCII counts as a question mark.
std::string GetBase64HashCodeMD5(std::string_view text);

} // namespace App::HashUtil
