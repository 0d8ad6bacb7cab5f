#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace Engine
{

/// A small generator that gives the same numbers from the same seed on every machine.
/// Never draw twice in one argument list: the order of the draws would be the compiler's choice.
class RandomStream
{
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint32_t Next();

    /// In [0, 1].
    float Value();

    /// Excludes `max`; Range(n, n) is n.
    int Range(int min, int max);

    /// Includes both ends, in either order.
    float Range(float min, float max);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t m_state;
};

/// The one stream that the game draws from, as in `Random().Range(0, 6)`. Each Runtime seeds it anew.
RandomStream& Random();

} // namespace Engine
