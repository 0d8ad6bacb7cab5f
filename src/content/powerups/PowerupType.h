#pragma once

namespace GameLogic
{

/// An upgrade that lasts for one run. Numbered names are the levels of one chain.
enum class PowerupType
{
    NONE,
    AirMax,
    AttackBoost,
    Barrage1,
    Barrage2,
    Barrage3,
    Bulletstorm,
    Bullseye,
    Buckshot1,
    Buckshot2,
    Buckshot3,
    CoinMagnets1,
    CoinMagnets2,
    CoinMagnets3,
    CoinMagnets4,
    CoinMagnets5,
    DashPlus1,
    DashPlus2,
    DashPlus3,
    ExtraReach,
    Gunslinger,
    HealthBoost,
    Multishot1,
    Multishot2,
    Multishot3,
    Quicksilver,
    Resistance,
    Ricochet1,
    Ricochet2,
    Ricochet3,
    Sawblade1,
    Sawblade2,
    Sawblade3,
    Sharpshooter,
    Skillmancer,
    WeaponBarrel,
};

} // namespace GameLogic
