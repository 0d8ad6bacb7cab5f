#pragma once

#include "core/math/Easing.h"
#include "core/random/MinMax.h"

namespace App
{
struct RuntimeDebugParameters;
}

/// The feel of a fight. Distances are in world units, times in seconds.
namespace Config::ConfigGameplay
{

// Two development switches. They belong to the engine's run, and so outlast a hard reset.

/// The custom set-up of a capture session; null in a normal start. The caller keeps it alive.
const App::RuntimeDebugParameters* RuntimeDebugParameters();
void SetRuntimeDebugParameters(const App::RuntimeDebugParameters* parameters);

/// Whether the HUD shows its debug text.
bool ShowDebugInfo();
void SetShowDebugInfo(bool show);

inline constexpr bool PortalsEnabled = true;
inline constexpr int HeroTeam = 0;
inline constexpr int EnemyTeam = 1;

/// A character may fire once the dot product of its rotation and the one toward its target reaches this.
inline constexpr float CharacterAttackRotationThreshold = 0.99f;
/// Damps knockback and recoil.
inline constexpr float CharacterDrag = 5.0f;
inline constexpr float Gravity = -40.0f;

/// The stick's deflection from the edge of its dead zone to full speed.
inline constexpr App::MinMax VirtualJoystickMoveWindow{0.05f, 0.4f};
inline constexpr float HeroMinMovementSpeedThrottle = 0.4f;
inline constexpr float HeroDecelerationRate = 40.0f;
inline constexpr float HeroRotationSpeed = 20.0f;
inline constexpr float HeroDamageImmunityDuration = 0.5f;
inline constexpr float HeroAutoReloadDelay = 0.1f;
inline constexpr float HeroSwitchCooldown = 2.0f;
inline constexpr bool HeroAutoSwitchEnabled = false;
inline constexpr float HeroAutoSwitchDelay = 0.5f;
/// Pushes the enemies back when the hero dies.
inline constexpr float ExplosionForce = 45.0f;
inline constexpr bool HeroPreEmptivelyTurnTowardsTarget = false;
inline constexpr bool HeroAimingConeEnabled = false;
inline constexpr bool HeroAimingConeAlwaysVisible = false;
inline constexpr bool HeroAimingCircleEnabled = true;
inline constexpr bool HeroShootOnlyWhenTargetLocked = false;
inline constexpr bool HeroAlwaysTurnTowardsTargetWhileAttacking = true;
/// How far the hero's shots fly past the weapon's range.
inline constexpr float HeroProjectileAutoDestroyExtraOffset = 1.0f;
inline constexpr bool HeroShootOnlyWhenStationary = false;
inline constexpr bool HeroAutomaticShooting = true;

/// An idle enemy goes for the closest opponent anywhere, not only within EnemyAggroRange.
inline constexpr bool EnemyGlobalAggroEnabled = true;
inline constexpr float EnemyAggroRange = 99.0f;
/// An enemy without a target takes that of a team-mate this near.
inline constexpr float EnemyAggroSpreadRange = 99.0f;
inline constexpr float EnemyRotationSpeed = 10.0f;
inline constexpr float EnemyMaxMovementSpeed = 99.0f;
/// From the mark on the ground to the enemy's arrival.
inline constexpr float EnemySpawnDuration = 1.0f;
/// How long a new enemy stands idle.
inline constexpr float EnemySummingSicknessDuration = 0.2f;
/// The most enemies alive at once.
inline constexpr int EnemyGlobalSpawnCap = 24;
inline constexpr int EnemyGlobalSpawnCapVideoCapture = 1000;
/// A squad's distance from the hero.
inline constexpr App::MinMax EnemyWaveSpawnSpacing{12.0f, 16.0f};
/// The real-time pause before a round begins.
inline constexpr float EnemyWaveBreatherDuration = 1.5f;
inline constexpr App::MinMaxInt EnemySquadSpawnSize{1, 3};
// The distance and the time between the members of a squad.
inline constexpr App::MinMax EnemySquadSpawnSpacing{2.0f, 4.0f};
inline constexpr App::MinMax EnemySquadSpawnInterval{0.1f, 0.3f};

inline constexpr bool ProjectileDropshadowsEnabled = true;
/// Enemy shots climb or dip toward the height of their target.
inline constexpr bool ProjectileVerticalMagnetismEnabled = true;
inline constexpr float ProjectileVerticalMagnetismStrength = 60.0f;

inline constexpr App::Easing::Function CollectibleSpawnEasing = App::Easing::Function::LINEAR;
/// Between the pick-ups of one drop.
inline constexpr App::MinMax CollectibleSpawnInterval{0.01f, 0.03f};
// The hop from the drop to the resting place.
inline constexpr float CollectibleSpawnDuration = 0.4f;
inline constexpr float CollectibleSpawnArcHeight = 1.0f;
/// The speed of the flight to the collector.
inline constexpr App::MinMax CollectiblePickupSpeed{8.0f, 12.0f};
/// A pick-up that is about to expire blinks for this long.
inline constexpr float CollectibleLimitedLifetimeBlinkingPeriod = 3.0f;
inline constexpr float CollectibleLimitedLifetimeBlinkingInterval = 0.09f;

} // namespace Config::ConfigGameplay
