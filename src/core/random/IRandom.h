#pragma once

#include "core/Prelude.h"

namespace App
{

/// Where the game's random decisions come from. Never draw twice in one argument list.
class IRandom
{
public:
    virtual ~IRandom() = default;

    virtual std::uint32_t GetSeed() const = 0;
    /// On the ground plane; points near the centre may be likelier.
    virtual Vector3 InsideUnitCircleXz() = 0;
    /// Excludes `max`; Range(n, n) is n.
    virtual int Range(int min, int max) = 0;
    /// Includes both ends.
    virtual float Range(float min, float max) = 0;
};

} // namespace App
