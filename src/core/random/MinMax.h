/*
 * Pairs two ends of a range, to draw from it, interpolate along it or test a value against it.
 * Draws go through IRandom, whose integer range leaves out its upper end while its float range
 * includes it.
 */
#pragma once

#include "core/random/IRandom.h"

#include <fmt/format.h>

namespace App
{

/// A closed range. Nothing puts its ends in order, and samples are not clamped.
struct MinMax
{
    float Min = 0.0f;
    float Max = 0.0f;

    // Defined after the struct, because the type is still incomplete inside its own body.
    static const MinMax Empty;

    constexpr float GetMidpoint() const { return Sample(0.5f); }
    constexpr float Sample(float normalizedProgress) const { return Min + (Max - Min) * normalizedProgress; }
    float GetRandom(IRandom& random) const { return random.Range(Min, Max); }
    constexpr bool ValueWithinMinMaxRange(float v) const { return Min <= v && v <= Max; }
    std::string ToString() const { return fmt::format("Min: {} Max: {}", Min, Max); }

    bool operator==(const MinMax&) const = default;
};
inline constexpr MinMax MinMax::Empty{};

/// Both ends can be drawn.
struct MinMaxInt
{
    int Min = 0;
    int Max = 0;

    static const MinMaxInt Empty;
    static constexpr MinMaxInt Fixed(int v) { return {v, v}; }

    // The 1 makes Max reachable: 2 and 4 become Range(2, 5), which gives 2, 3 or 4.
    int GetRandom(IRandom& random) const { return random.Range(Min, Max + 1); }
    // The cast cuts off the fraction: from 0 to 5, a t of 0.5 gives 2.
    constexpr int Sample(float t) const { return static_cast<int>(static_cast<float>(Max - Min) * t + Min); }
    // Takes a percentage. Multiplying before dividing keeps precision: from 10 to 20 at 25 it is
    // 10 + 250 / 100 = 12.
    constexpr int Sample0100(int t0100) const { return Min + (Max - Min) * t0100 / 100; }
    constexpr bool ValueWithinMinMaxRange(int v) const { return Min <= v && v <= Max; }

    bool operator==(const MinMaxInt&) const = default;
};
inline constexpr MinMaxInt MinMaxInt::Empty{};

struct MinMaxLong
{
    std::int64_t Min = 0;
    std::int64_t Max = 0;
};

} // namespace App
