/*
 * Builds the fixed tables of pool sizes, with one function for each family of pooled objects. A
 * table is a local static: the first call builds it, and later calls return a reference to the
 * same one. A kind gets a size here only through a row of its own, so a new enumerator that is to
 * be pooled needs a line in its table.
 */
#include "content/ConfigObjectPools.h"

namespace Config::ConfigObjectPools
{

using namespace GameLogic;
using View::EffectType;

const Table<CharacterType, int>& Characters()
{
    // Player and Bot are sized apart: one character for the former, 32 for the latter.
    static const Table<CharacterType, int> table{{CharacterType::Player, 1}, {CharacterType::Bot, 32}};
    return table;
}

const Table<EffectType, int>& ParticleEffects()
{
    using enum EffectType;
    static const Table<EffectType, int> table{
        {ExplosionClassic, 8}, {ExplosionFlare, 8},     {FlyToHudStart, 32},    {FlyToHudEnd, 32},      {HpGain, 8},
        {ImpactFxDefault, 64}, {ImpactFxBullet, 16},    {ImpactFxPlasma, 32},   {MuzzleFxBlue, 2},      {Vanish, 16},
        {Spawner, 16},         {TelegraphRingBlue, 16}, {TelegraphRingRed, 16}, {TelegraphLineRed, 16}, {Warp, 2},
    };
    return table;
}

const Table<ProjectileType, int>& ProjectileViews()
{
    using enum ProjectileType;
    static const Table<ProjectileType, int> table{
        {Bullet, 128},    {Grenade, 8},     {EnemyGrenade, 8}, {Rocket, 8},
        {EnemyRocket, 8}, {PlasmaBlue, 32}, {EnemyPlasma, 64}, {PlasmaGreen, 32},
    };
    return table;
}

const Table<CollectibleType, int>& CollectibleViews()
{
    using enum CollectibleType;
    static const Table<CollectibleType, int> table{{Coin, 64}, {HealthOrb, 8}, {Powerup, 8}};
    return table;
}

const Table<AreaEffectType, int>& AreaEffectViews()
{
    static const Table<AreaEffectType, int> table{{AreaEffectType::Sawblade, 1}};
    return table;
}

} // namespace Config::ConfigObjectPools
