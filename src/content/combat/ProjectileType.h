#pragma once

namespace GameLogic
{

/// Its view is stored as "Prefabs/Projectiles/" and the name.
enum class ProjectileType
{
    NONE,
    Bullet,
    EnemyGrenade,
    EnemyPlasma,
    EnemyRocket,
    Grenade,
    PlasmaBlue,
    PlasmaGreen,
    Rocket,
};

} // namespace GameLogic
