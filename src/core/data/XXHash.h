/*
 * Declares a hasher that holds nothing but its seed, so one object can hash any number of inputs,
 * each independent of the last. The overloads for ints and words view their input as bytes and end
 * in the byte version of GetHash.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <span>

namespace App
{

/// The xxHash32 function with one seed. Words are taken as their little-endian bytes.
class XXHash
{
public:
    // These multipliers are part of the algorithm; changing one changes the hashes.
    static constexpr std::uint32_t PRIME32_1 = 2654435761u;
    static constexpr std::uint32_t PRIME32_2 = 2246822519u;
    static constexpr std::uint32_t PRIME32_3 = 3266489917u;
    static constexpr std::uint32_t PRIME32_4 = 668265263u;
    static constexpr std::uint32_t PRIME32_5 = 374761393u;

    // A negative seed wraps, so -1 becomes 4294967295.
    explicit constexpr XXHash(int seed) : m_seed(static_cast<std::uint32_t>(seed)) {}

    std::uint32_t GetHash(std::span<const std::byte> bytes) const;
    std::uint32_t GetHash(std::span<const std::uint32_t> words) const { return GetHash(std::as_bytes(words)); }
    std::uint32_t GetHash(std::span<const int> words) const { return GetHash(std::as_bytes(words)); }
    std::uint32_t GetHash(int word) const { return GetHash(std::span<const int>(&word, 1)); }

    // One round of a lane: mixes a four-byte word into the lane's running value.
    static constexpr std::uint32_t CalcSubHash(std::uint32_t value, std::uint32_t readValue)
    {
        return RotateLeft(value + readValue * PRIME32_2, 13) * PRIME32_1;
    }
    static std::uint32_t CalcSubHash(std::uint32_t value, std::span<const std::byte> bytes, std::size_t index);
    static constexpr std::uint32_t RotateLeft(std::uint32_t value, int count) { return std::rotl(value, count); }

private:
    // Words are read in the machine's own byte order, so another order would give different
    // hashes.
    static_assert(std::endian::native == std::endian::little);

    std::uint32_t m_seed;
};

} // namespace App
