#pragma once

#include <cstdint>

namespace App
{

/// A generator of raw 32-bit values. A seed of 0 gives 0 for ever.
class XorShift
{
public:
    explicit constexpr XorShift(std::uint32_t seed) : m_state(seed) {}

    constexpr std::uint32_t Next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }

private:
    std::uint32_t m_state;
};

} // namespace App
