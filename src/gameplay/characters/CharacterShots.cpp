/*
 * Decides how many projectiles a shot has and where each one goes, or deals the melee blow.
 * ComposeShot sets the counts once for a shot; ExecuteShot then calls FireProjectile or Strike and
 * counts ShotProjectilesRemaining down, and a projectile's place in the shot follows from that
 * count and the total. FireProjectile builds a straight launch, lets the hero's or the weapon's
 * spread turn it, then fits arc and speed to the result.
 */
#include "content/powerups/ConfigPowerups.h"
#include "gameplay/locomotion/PhysicsUtil.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{
namespace
{

using enum PowerupType;

/// Counts a shot, and tells whether it is one that the powerup adds to.
bool CountShot(int& counter, const PowerupTemplate* tier)
{
    // Counted even with no powerup held, so earlier shots bring the first bonus nearer; an
    // interval of 3 hits on shots 3, 6 and 9.
    ++counter;
    return tier && tier->Interval > 0 && counter % tier->Interval == 0;
}

/// From 0 to 1 over so many projectiles; a lone one takes the middle.
float ShareOfSpread(int index, int count)
{
    return count < 2 ? 0.5f : Engine::Clamp01(static_cast<float>(index) / static_cast<float>(count - 1));
}

} // namespace

void Character::ComposeShot()
{
    ShotFrontProjectileCount = EquippedWeapon->ShotParams.ProjectilesPerShot;
    ShotSideProjectileCount = 0;
    if (IsMainHero)
    {
        if (CountShot(ShotCounterBuckshot, HighestTierHeld({Buckshot3, Buckshot2, Buckshot1})))
            ShotFrontProjectileCount += PowerupModifier(Buckshot1, Buckshot2, Buckshot3);
        if (CountShot(ShotCounterMultishot, HighestTierHeld({Multishot3, Multishot2, Multishot1})))
            ShotSideProjectileCount += PowerupModifier(Multishot1, Multishot2, Multishot3);
        // The hero's lock is renewed for each shot, so later shots of one attack follow a change
        // of target.
        RefreshAttackLocking();
    }
    ShotProjectilesRemaining = ShotProjectileTotalCount = ShotFrontProjectileCount + ShotSideProjectileCount;
}

bool Character::Strike()
{
    // Checked at the moment of the blow, with extra reach, as the target may have moved since the
    // attack began.
    if (!HasValidTargetCharacterForAttack(true))
        return false;
    if (GetKnockbackForce() > 0.0f)
        TargetCharacter->AddKnockbackForce(Forward() * GetKnockbackForce());
    TargetCharacter->DealDamage(GetWeaponDamage(), {.SourceCharacter = this});
    return true;
}

void Character::FireProjectile()
{
    const ShotParameters& shot = EquippedWeapon->ShotParams;
    const ProjectileTemplate& projectile = *EquippedWeapon->ProjectileTemplate;
    const Vector3 primary = GetProjectileSpawnpoint();
    const Vector3 secondary = shot.ShotType == ShotType::DirectDual ? GetProjectileSpawnpointSecondary() : primary;
    const Vector3 aim =
        AttackLockedCharacter ? AttackLockedCharacter->GetCenterPoint() : AttackLockedCharacterCenterPtOnDeath;
    const int ricochets =
        IsMainHero && ActiveGameplay->IsPowerupActive(Ricochet1) ? PowerupModifier(Ricochet1, Ricochet2, Ricochet3) : 0;

    // Dual muzzles alternate on odd and even counts. The direction is taken from the midpoint
    // between them, so an unspread pair flies parallel.
    ProjectileLaunch launch{
        .Type = shot.ProjectileType,
        .Owner = this,
        .Position = ShotProjectilesRemaining % 2 != 0 ? secondary : primary,
        .Direction = Normalized(App::ToXzVector3(IsZero(aim) ? Forward() : aim - (primary + secondary) * 0.5f)),
        .TargetCharacter = TargetCharacter,
        .MagnetismStrength = projectile.MagnetismStrength,
        .AreaDamageRadius = projectile.ProjectileAreaDamageRadius,
        .Trajectory = shot.ShotType,
        .KnockbackForce = GetKnockbackForce(),
        .Damage = GetWeaponDamage(),
        .DamageContext = {.SourceCharacter = this, .RicochetTotal = ricochets, .RicochetRemaining = ricochets},
    };
    if (IsMainHero)
        SpreadForHero(launch);
    else
        SpreadByWeapon(launch);

    if (shot.ShotType == ShotType::Arc)
    {
        // The range is measured from the character, so the muzzle's offset comes off: 8 less 1
        // leaves 7.
        const float range = GetAttackRange(false) - Distance(Position(), launch.Position);
        const Vector3 ahead = App::ToXzVector3(launch.Position + launch.Direction * range) + Axis::Up * Position().y;
        const Vector3 locked =
            AttackLockedCharacter ? AttackLockedCharacter->Position() : AttackLockedCharacterGroundPtOnDeath;
        launch.ArcToward(AttackLockedCharacter || !IsZero(locked) ? locked : ahead, range,
                         projectile.ProjectileArcHeight);
    }
    launch.Speed = GetProjectileSpeed(Distance(launch.Position, launch.TargetWorldPt));
    ActiveGameplay->SpawnProjectile(launch);
}

void Character::SpreadForHero(ProjectileLaunch& launch) const
{
    // Only the first projectile of a hero's shot carries full damage; the others do half, and at
    // least 1.
    if (ShotProjectilesRemaining < ShotProjectileTotalCount)
        launch.Damage = std::max<std::int64_t>(launch.Damage / 2, 1);

    const float yaw = HeroProjectileYaw();
    if (yaw == 0.0f)
        return;
    // A turned projectile gives up its pull toward the old target and takes the first character in
    // its new line, if there is one.
    launch.Direction = Yawed(launch.Direction, yaw);
    launch.MagnetismStrength = 0.0f;
    if (Character* inLine = FirstInLine(launch.Position, launch.Direction, GetCollisionLayerMask()))
        launch.TargetCharacter = inLine;
}

// The front fan opens right and left in turn; the side fan covers what is left of the circle.
float Character::HeroProjectileYaw() const
{
    const float step = Config::ConfigPowerups::GetPowerupTemplate(Buckshot1).Angle;
    const int number = ShotProjectileTotalCount - ShotProjectilesRemaining + 1;
    // At a step of 10 degrees, front projectiles 1 to 5 get 0, 10, -10, 20 and -20.
    if (number == 1 || number <= ShotFrontProjectileCount)
        return step * static_cast<float>(number % 2 == 0 ? number / 2 : -(number / 2));

    const int frontPairs = ShotFrontProjectileCount / 2;
    // With a step of 10 and 3 front projectiles the width is 310, so two side ones leave at 25 and
    // 335 degrees; a single one goes straight back at 180.
    const float width = 360.0f - 2.0f * step * static_cast<float>(frontPairs + 1) - step;
    return width * ShareOfSpread(number - 1 - ShotFrontProjectileCount, ShotSideProjectileCount) - width / 2.0f +
           180.0f;
}

void Character::SpreadByWeapon(ProjectileLaunch& launch) const
{
    const float spread = EquippedWeapon->ShotParams.ShotSpreadAngle;
    if (spread <= 0.0f)
        return;
    const bool even = EquippedWeapon->ShotParams.ShotSpreadType == ShotSpreadType::Even;
    // An even spread of 30 gives three projectiles 15, 0 and -15; the random kind takes up to the
    // full 30 to either side.
    const float yaw =
        even ? ShareOfSpread(ShotProjectilesRemaining - 1, ShotProjectileTotalCount) * spread - spread / 2.0f
             : Random().Range(-spread, spread);
    launch.Direction = Yawed(launch.Direction, yaw);
    if (even && yaw != 0.0f)
        launch.MagnetismStrength = 0.0f;
}

float Character::GetProjectileSpeed(float distance) const
{
    const ProjectileTemplate* projectile = EquippedWeapon->ProjectileTemplate;
    if (!projectile)
        return 0.0f;
    // A fixed speed wins; otherwise the flight takes FlightDuration whatever the distance, so 6
    // units in 1.5 s need a speed of 4.
    if (projectile->Speed > 0.0f)
        return projectile->Speed;
    return distance > 0.0f && projectile->FlightDuration > 0.0f ? distance / projectile->FlightDuration : 0.0f;
}

} // namespace GameLogic
