/*
 * Describes how each kind of projectile flies, hits and looks, in one constant table that is built
 * on first use. A lookup hands out a pointer into that table, so callers share the row and do not
 * own it.
 */
#include "content/combat/ConfigProjectiles.h"

namespace Config::ConfigProjectiles
{

using namespace GameLogic;
using View::CameraShakePreset;
using View::EffectType;

const Table<ProjectileType, ProjectileTemplate>& ProjectileTemplates()
{
    // Rows are found by key, so their order is free. Fields left out keep the defaults of
    // ProjectileTemplate: EnemyPlasma, for one, flies straight, shakes no camera and uses the
    // default impact and muzzle flash. At speed 6 it needs 2 s to cross 12 units. EnemyGrenade
    // sets FlightDuration and no Speed, so it lands after 1 s whether thrown 4 units or 12, and
    // the longer throw flies faster. Both grenades have an arc and mark their landing area; the
    // two rockets deal area damage without either.
    static const Table<ProjectileType, ProjectileTemplate> table{
        {ProjectileType::NONE, {}},
        {ProjectileType::Bullet,
         {.ColliderRadius = 0.3f,
          .OverrideImpactEffect = EffectType::ImpactFxBullet,
          .HitCameraShake = CameraShakePreset::AttackMachineGun,
          .Speed = 32.0f,
          .MagnetismStrength = 40.0f}},
        {ProjectileType::Grenade,
         {.ColliderRadius = 0.3f,
          .OverrideImpactEffect = EffectType::ExplosionClassic,
          .ImpactEffectShouldNotRotate = true,
          .HitCameraShake = CameraShakePreset::ExplosionGrenade,
          .Speed = 12.0f,
          .MagnetismStrength = 20.0f,
          .ProjectileAreaDamageRadius = 2.0f,
          .VisualizeAoe = true,
          .ProjectileArcHeight = {2.0f, 6.0f}}},
        {ProjectileType::EnemyGrenade,
         {.ColliderRadius = 0.3f,
          .OverrideImpactEffect = EffectType::ExplosionFlare,
          .ImpactEffectShouldNotRotate = true,
          .HitCameraShake = CameraShakePreset::ExplosionGrenade,
          .FlightDuration = 1.0f,
          .ProjectileAreaDamageRadius = 2.0f,
          .VisualizeAoe = true,
          .ProjectileArcHeight = {2.0f, 6.0f}}},
        {ProjectileType::PlasmaBlue,
         {.ColliderRadius = 0.3f,
          .OverrideImpactEffect = EffectType::ImpactFxPlasma,
          .OverrideMuzzleFx = EffectType::MuzzleFxBlue,
          .HitCameraShake = CameraShakePreset::OnHitPlasma,
          .Speed = 32.0f,
          .MagnetismStrength = 40.0f}},
        {ProjectileType::EnemyPlasma, {.ColliderRadius = 0.2f, .Speed = 6.0f}},
        {ProjectileType::PlasmaGreen, {.ColliderRadius = 0.3f, .Speed = 30.0f}},
        {ProjectileType::Rocket,
         {.ColliderRadius = 0.3f,
          .OverrideImpactEffect = EffectType::ExplosionClassic,
          .ImpactEffectShouldNotRotate = true,
          .HitCameraShake = CameraShakePreset::ExplosionGrenade,
          .Speed = 10.0f,
          .MagnetismStrength = 80.0f,
          .ProjectileAreaDamageRadius = 3.0f}},
        {ProjectileType::EnemyRocket,
         {.ColliderRadius = 0.3f,
          .OverrideImpactEffect = EffectType::ExplosionFlare,
          .ImpactEffectShouldNotRotate = true,
          .HitCameraShake = CameraShakePreset::ExplosionGrenade,
          .Speed = 6.0f,
          .MagnetismStrength = 80.0f,
          .ProjectileAreaDamageRadius = 3.0f}},
    };
    return table;
}

// The pointer stays valid between calls, because the table is static and const.
const ProjectileTemplate* GetProjectileTemplate(ProjectileType type)
{
    return ProjectileTemplates().Find(type);
}

} // namespace Config::ConfigProjectiles
