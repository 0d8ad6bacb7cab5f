#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace App
{

using Bytes = std::vector<std::uint8_t>;

namespace Base64
{
/// Padded, on one line.
std::string Encode(const Bytes& bytes);
/// Throws std::invalid_argument for text that is not Base64.
Bytes Decode(std::string_view text);
} // namespace Base64

} // namespace App
