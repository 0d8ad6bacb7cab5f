#pragma once

#include "core/random/MinMax.h"
#include "core/text/ColorInt.h"

namespace GameLogic
{

/// One kind of pick-up.
struct CollectibleTemplate
{
    /// How far from the centre of a drop it lands.
    App::MinMax SpawnRadius{};
    float PickupRadius = 0.0f;
    App::ColorInt Color;
    /// Seconds; 0 stays until collected.
    float LimitedLifetime = 0.0f;
    /// For a health orb, the percentage of maximum health that it restores.
    int Modifier = 0;
};

} // namespace GameLogic
