/*
 * Makes repeatable noise by hashing the seed with the four whole-number corners round a point and
 * blending their values smoothly.
 */
#include "engine/math/Noise.h"

namespace Engine
{

std::uint32_t MixSeeds(std::uint32_t seed, std::uint32_t other)
{
    std::uint32_t mixed = seed * 0x9e3779b1u + other + 0x7f4a7c15u;
    mixed = (mixed ^ mixed >> 16) * 0x85ebca6bu;
    mixed = (mixed ^ mixed >> 13) * 0xc2b2ae35u;
    return mixed ^ mixed >> 16;
}

float Noise(Vector2 point, std::uint32_t seed)
{
    const Vector2Int cell(FloorToInt(point.x), FloorToInt(point.y));
    const Vector2 within = point - Vector2(cell);
    const auto corner = [&](int right, int up)
    {
        // Hashing the column before the row keeps cells (1, 2) and (2, 1) distinct.
        const std::uint32_t column = MixSeeds(seed, static_cast<std::uint32_t>(cell.x + right));
        // The top 24 bits fit a float exactly; dividing by 2^23 gives [0, 2), then [-1, 1).
        return static_cast<float>(MixSeeds(column, static_cast<std::uint32_t>(cell.y + up)) >> 8) / 0x1p23f - 1.0f;
    };
    return SmoothStep(SmoothStep(corner(0, 0), corner(1, 0), within.x),
                      SmoothStep(corner(0, 1), corner(1, 1), within.x), within.y);
}

} // namespace Engine
