#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace Engine
{

/// One seed from two, for the next of many seeded things.
std::uint32_t MixSeeds(std::uint32_t seed, std::uint32_t other);

/// Smooth noise in [-1, 1] that changes over about one unit. The same arguments always give the same value.
float Noise(Vector2 point, std::uint32_t seed);

} // namespace Engine
