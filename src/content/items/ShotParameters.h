#pragma once

#include "content/combat/ProjectileType.h"
#include "content/combat/ShotType.h"
#include "core/random/MinMax.h"

namespace GameLogic
{

/// How the projectiles of one shot are laid across its fan.
enum class ShotSpreadType
{
    Random,
    Even,
};

/// What leaves the muzzle when a weapon fires once.
struct ShotParameters
{
    GameLogic::ShotType ShotType = GameLogic::ShotType::UNSPECIFIED;
    GameLogic::ShotSpreadType ShotSpreadType = GameLogic::ShotSpreadType::Random;
    /// NONE for a melee weapon.
    GameLogic::ProjectileType ProjectileType = GameLogic::ProjectileType::NONE;
    int ProjectilesPerShot = 0;
    /// Seconds between the projectiles; 0 fires them together.
    App::MinMax ProjectileInterval{};
    /// The width of the fan, in degrees.
    float ShotSpreadAngle = 0.0f;
    /// Each projectile flies up to this much further, at random.
    float MaxRangeBonus = 0.0f;
};

} // namespace GameLogic
