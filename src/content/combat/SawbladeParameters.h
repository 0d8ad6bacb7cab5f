#pragma once

#include "core/math/Easing.h"
#include "core/random/MinMax.h"

namespace GameLogic
{

/// How a blade flies: out, a stay, perhaps a bounce to a new enemy, and back. Times are in seconds.
struct SawbladeParameters
{
    App::MinMax ThrowDistance{};
    float ThrowDuration = 0.0f;
    App::Easing::Function ThrowEasing{};
    float StayDuration = 0.0f;
    float BounceDuration = 0.0f;
    App::Easing::Function BounceEasing{};
    float ReturnDuration = 0.0f;
    App::Easing::Function ReturnEasing{};
    /// Between blades that are thrown at the same target.
    float MultiProjectileSpawnInterval = 0.0f;
    int MaxBounceCount = 0;
};

} // namespace GameLogic
