#pragma once

namespace View
{

/// A particle effect; its stored template is "Prefabs/Effects/" and the name.
enum class EffectType
{
    NONE,
    ExplosionClassic,
    ExplosionFlare,
    FlyToHudEnd,
    FlyToHudStart,
    HpGain,
    ImpactFxDefault,
    ImpactFxPlasma,
    ImpactFxBullet,
    MuzzleFxEnemy,
    MuzzleFxHero,
    MuzzleFxBlue,
    Spawner,
    TelegraphLineRed,
    TelegraphRingBlue,
    TelegraphRingRed,
    Vanish,
    Warp,
};

} // namespace View
