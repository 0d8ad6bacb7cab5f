#pragma once

namespace GameLogic
{

/// A pick-up; its view is stored as "Prefabs/Collectibles/" and the name.
enum class CollectibleType
{
    NONE,
    Coin,
    HealthOrb,
    Powerup,
};

} // namespace GameLogic
