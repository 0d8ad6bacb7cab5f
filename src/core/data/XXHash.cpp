/*
 * Computes a 32-bit hash over a run of bytes. Input is consumed from the front in shrinking units:
 * stripes of 16 bytes, then words of 4, then single bytes, before a last mixing step. All sums and
 * products wrap modulo 2^32, which the algorithm relies on.
 */
#include "core/data/XXHash.h"

#include <array>
#include <cstring>

namespace App
{
namespace
{

// Copying through memcpy allows any alignment. Four bytes must remain from `index` on.
std::uint32_t WordAt(std::span<const std::byte> bytes, std::size_t index)
{
    std::uint32_t word = 0;
    std::memcpy(&word, &bytes[index], sizeof word);
    return word;
}

} // namespace

std::uint32_t XXHash::GetHash(std::span<const std::byte> bytes) const
{
    constexpr std::size_t StripeSize = 16;
    // Taken now, because the loops below shrink `bytes`.
    const auto length = static_cast<std::uint32_t>(bytes.size());
    std::uint32_t hash = m_seed + PRIME32_5;
    // For 23 bytes, one stripe goes through the four lanes, then one word and three single bytes
    // follow. Shorter input than a stripe skips the lanes and keeps the start value above.
    if (bytes.size() >= StripeSize)
    {
        std::array lanes{m_seed + PRIME32_1 + PRIME32_2, m_seed + PRIME32_2, m_seed, m_seed - PRIME32_1};
        for (; bytes.size() >= StripeSize; bytes = bytes.subspan(StripeSize))
        {
            for (std::size_t i = 0; i < lanes.size(); ++i)
                lanes[i] = CalcSubHash(lanes[i], bytes, 4 * i);
        }
        hash = RotateLeft(lanes[0], 1) + RotateLeft(lanes[1], 7) + RotateLeft(lanes[2], 12) + RotateLeft(lanes[3], 18);
    }

    hash += length;
    for (; bytes.size() >= 4; bytes = bytes.subspan(4))
        hash = RotateLeft(hash + WordAt(bytes, 0) * PRIME32_3, 17) * PRIME32_4;
    for (const std::byte byte : bytes)
        hash = RotateLeft(hash + std::to_integer<std::uint32_t>(byte) * PRIME32_5, 11) * PRIME32_1;

    // The shifts bind tighter than the XOR, so high bits are folded into low ones before each
    // product.
    hash = (hash ^ hash >> 15) * PRIME32_2;
    hash = (hash ^ hash >> 13) * PRIME32_3;
    return hash ^ hash >> 16;
}

std::uint32_t XXHash::CalcSubHash(std::uint32_t value, std::span<const std::byte> bytes, std::size_t index)
{
    return CalcSubHash(value, WordAt(bytes, index));
}

} // namespace App
