/*
 * Flies shots from launch to their end. Inject must come first, since flight reads the template.
 * Each tick moves NextPosition and, for a straight shot, looks for a contact, which OnContact
 * passes to TryCollide for damage and then turns into a ricochet or the end. An arc skips that
 * search and collides by force when its timer runs out. A finished shot just sets ShouldDestroy
 * and waits for the room to remove it.
 */
#include "gameplay/objects/Projectile.h"

#include "content/ConfigGameplay.h"
#include "content/combat/ConfigProjectiles.h"
#include "content/powerups/ConfigPowerups.h"
#include "core/settings/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "gameplay/locomotion/PhysicsUtil.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{
namespace
{

using namespace Config::ConfigGameplay;

constexpr float EnemyShotLifetime = 10.0f;
constexpr float RicochetMagnetism = 999.0f;
constexpr float RicochetSlowdown = 0.666f;

} // namespace

void ProjectileLaunch::ArcToward(const Vector3& aim, float range, const App::MinMax& arcHeight)
{
    // An aim beyond the range is pulled in along the same line: with range 10, an aim 14 away
    // gives a reach of 10. The height follows the share of the range used, so a reach of 4 samples
    // at 0.4.
    const float reach = std::min(range, Distance(aim, Position));
    Trajectory = ShotType::Arc;
    TargetWorldPt = App::ToXzVector3(Position + Normalized(aim - Position) * reach);
    ArcHeight = arcHeight.Sample(Engine::InverseLerp(0.0f, range, reach));
}

Projectile::Projectile()
{
    // Enough for every ricochet, so that flying never allocates.
    CharactersHit.reserve(4);
    m_contacts.reserve(4);
}

void Projectile::Inject(GameLogic::ActiveGameplay& room)
{
    ActiveGameplay = &room;
    Template = Config::ConfigProjectiles::GetProjectileTemplate(Type);
}

void Projectile::OnSpawn(const ProjectileLaunch& launch)
{
    Id = SpawnCounters::Get().Projectiles++;
    Owner = launch.Owner;
    Team = Owner->Team;
    m_spawnPos = Position = NextPosition = launch.Position;
    TargetCharacter = launch.TargetCharacter;
    TargetWorldPt = launch.TargetWorldPt;
    Damage = launch.Damage;
    DamageContext = launch.DamageContext;
    DamageContext.Projectile = this;
    MagnetismStrength = launch.MagnetismStrength;
    AreaDamageRadius = launch.AreaDamageRadius;
    Trajectory = launch.Trajectory;
    ArcHeight = launch.ArcHeight;
    KnockbackForce = launch.KnockbackForce;

    Velocity = launch.Direction * launch.Speed;
    m_initialSpeed = Length(Velocity);
    Forward = IsZero(Velocity) ? Axis::Forward : Normalized(Velocity);
    m_contacts.clear();
    CharactersHit.clear();
    // Lifetime reads the owner, trajectory, target point, spawn point and initial speed, so all of
    // them must be set by now.
    LifetimeTimer.Reset(Lifetime(launch.Speed));
    ShouldDestroy = false;
    m_pendingInitialOverlapCheck = CollisionDetectionEnabled();
}

float Projectile::Lifetime(float speed) const
{
    // A shot that goes nowhere must still run out, and a timer of no length never does.
    const auto flightTime = [](float distance, float rate)
    { return std::max(rate > 0.0f ? distance / rate : 0.0f, 1e-6f); };
    // The timer doubles as the arc's progress, so it has to last just as long as the flight: 12
    // units at speed 6 take 2 seconds.
    if (UsesManualMovement())
        return flightTime(Distance(TargetWorldPt, m_spawnPos), speed);
    if (Owner->IsInEnemyTeam())
        return EnemyShotLifetime;
    const float bonus = ActiveGameplay->Random->Range(0.0f, Owner->EquippedWeapon->ShotParams.MaxRangeBonus);
    // Range counts from the owner, not from the spawn point: a range of 10 and a spawn point 1
    // away leave 9 before the extras.
    const float range = Owner->GetAttackRange(false) - Distance(Owner->Position(), m_spawnPos);
    return flightTime(range + HeroProjectileAutoDestroyExtraOffset + bonus, m_initialSpeed);
}

void Projectile::TickLogic(float dt)
{
    if (UsesManualMovement())
        UpdateManualMovement(dt);
    else
    {
        NextPosition += Velocity * dt;
        Forward = Normalized(Velocity);
        // Touching something ends the tick, even if it was dealt with before.
        if (Engine::Collider* touched = FindContact())
            return OnContact(*touched);
    }

    Steer(dt);
    // Running out forces a collision, which sets off the area damage of an arc, or of a straight
    // shot that touched nothing.
    if (LifetimeTimer.Tick(dt))
        RequestDestroy(true);
}

void Projectile::UpdateManualMovement(float dt)
{
    if (MagnetismStrength > 0.0f && TargetCharacter)
        TargetWorldPt = Engine::Lerp(TargetWorldPt, TargetCharacter->Position(), MagnetismStrength * dt);

    const float progress = LifetimeTimer.GetProgressNormalized01();
    // The sine is 0 at both ends and 1 halfway, so an ArcHeight of 4 lifts the shot by 4 at
    // progress 0.5 and by nothing at the landing point.
    NextPosition =
        Engine::Lerp(m_spawnPos, TargetWorldPt, progress) + Axis::Up * (std::sin(progress * Engine::Pi) * ArcHeight);
    if (const Vector3 direction = Normalized(NextPosition - Position); !IsZero(direction))
        Forward = direction;
}

Engine::Collider* Projectile::FindContact()
{
    const float radius = Template->ColliderRadius;
    const Engine::LayerMask mask = GetCollisionLayerMask();
    if (m_pendingInitialOverlapCheck)
    {
        if (Engine::Collider* touched = Engine::Physics().OverlapSphere(Position, radius, mask))
            return touched;
        // Cleared once the sphere touches nothing, so a shot that starts inside a collider is
        // tested again on the next tick.
        m_pendingInitialOverlapCheck = false;
    }
    if (TargetCharacter &&
        App::XzDistanceTo(Position, TargetCharacter->Position()) < radius + TargetCharacter->GetRadius())
        return TargetCharacter->Controller->MotionCapsule;

    // The ray starts a radius behind and ends a radius ahead: a step of 0.5 with radius 0.2 sweeps
    // 0.9.
    const Vector3 from = Position - Forward * radius;
    const Vector3 sweep = NextPosition + Forward * radius - from;
    const auto hit = Engine::Physics().Raycast(from, sweep, Length(sweep), mask);
    return hit ? hit->Collider : nullptr;
}

void Projectile::Steer(float dt)
{
    const Vector3 toTarget = TargetCharacter ? TargetCharacter->GetCenterPoint() - Position : Vector3();
    // Homing blends in a share each tick: strength 2 and a dt of 0.02 go 4% of the way. Without
    // homing, an enemy shot may correct its height, and other shots are kept level.
    if (MagnetismStrength > 0.0f && TargetCharacter && !UsesManualMovement())
        Velocity = Engine::Lerp(Velocity, Normalized(toTarget) * Length(Velocity), MagnetismStrength * dt);
    else if (ProjectileVerticalMagnetismEnabled && Team == EnemyTeam && std::abs(toTarget.y) > 0.1f)
        Velocity.y = Engine::Sign(toTarget.y) * ProjectileVerticalMagnetismStrength * dt;
    else
        Velocity.y = 0.0f;
}

void Projectile::OnContact(Engine::Collider& targetCollider)
{
    const Contact contact{&targetCollider, CharacterRef(targetCollider.Owner().GetComponent<Character>())};
    // A shot may overlap the same body for several ticks, and this keeps it to one hit. The
    // CharacterRef tells a reused collider from the life already struck.
    if (std::ranges::find(m_contacts, contact) != m_contacts.end())
        return;
    m_contacts.push_back(contact);

    const Collision collision = TryCollide(&targetCollider, targetCollider.WorldBounds().ClosestPoint(Position), false);
    if (collision.Counts && collision.Victim && DamageContext.RicochetRemaining > 0)
        Ricochet(*collision.Victim, contact);
    else if (collision.Counts)
        ShouldDestroy = true;
}

void Projectile::Ricochet(Character& victim, const Contact& contact)
{
    // Compares the count before the decrement: 3 of 3 is the first bounce and leaves 2.
    const bool isFirst = DamageContext.RicochetRemaining-- == DamageContext.RicochetTotal;
    const float reach = Config::ConfigPowerups::GetPowerupTemplate(PowerupType::Ricochet1).Distance;
    // Characters not yet hit come first; failing that, anyone in reach but the one just struck, so
    // two enemies can pass a shot back and forth.
    TargetCharacter = ActiveGameplay->GetClosestCharacter(victim.Position(), victim.Team, reach, CharactersHit);
    if (!TargetCharacter)
        TargetCharacter = ActiveGameplay->GetClosestCharacter(victim.Position(), victim.Team, &victim, reach);
    if (!TargetCharacter)
    {
        // With nobody in reach the shot keeps its course, speed and damage. Whoever stands in line
        // becomes the target, so that FindContact also measures the distance to him.
        const Vector3 from(victim.Position().x, Position.y, victim.Position().z);
        TargetCharacter = Character::FirstInLine(from, Forward, GetCollisionLayerMask());
        return;
    }

    if (isFirst)
    {
        // Halved on the first bounce alone; the floor keeps a Damage of 1 from becoming 0.
        Damage = std::max<std::int64_t>(Damage / 2, 1);
        m_initialSpeed *= RicochetSlowdown;
    }
    MagnetismStrength = RicochetMagnetism;
    LifetimeTimer.Reset();
    m_pendingInitialOverlapCheck = true;
    // Earlier contacts may be struck again, but this one stays listed because the shot is still
    // touching him.
    m_contacts.assign(1, contact);
    Velocity = App::XzVector3DirectionTo(NextPosition, TargetCharacter->Position()) * m_initialSpeed;
}

Projectile::Collision Projectile::TryCollide(const Engine::Collider* targetCollider, const Vector3& contactPos,
                                             bool isForced)
{
    if (!CollisionDetectionEnabled() && !isForced)
        return {};

    Collision collision{.Counts = true};
    // A blast ignores what was touched and leaves Victim null, so it ends the shot instead of
    // ricocheting.
    if (DealsAreaDamage())
    {
        const auto blast = [&](Character& each) { Hit(each, App::XzVector3DirectionTo(contactPos, each.Position())); };
        ActiveGameplay->ForEachCharacterWithinRadius(contactPos, AreaDamageRadius,
                                                     ActiveGameplay->GetOpposingTeam(Team), blast);
    }
    else if (Character* victim = Character::Of(targetCollider))
    {
        // A teammate is noted in CharactersHit but takes no damage, and unless forced the shot
        // passes through him.
        const bool hostile = victim->Team != Team;
        collision = {hostile || isForced, victim};
        CharactersHit.emplace_back(victim);
        if (hostile)
            Hit(*victim, Forward);
    }

    if (collision.Counts)
        Binder::EventBus->ProjectileCollided(*this, contactPos);
    return collision;
}

void Projectile::Hit(Character& victim, const Vector3& direction) const
{
    if (KnockbackForce > 0.0f)
        victim.AddKnockbackForce(direction * KnockbackForce);
    victim.DealDamage(Damage, DamageContext);
}

void Projectile::RequestDestroy(bool forceCollision)
{
    if (forceCollision)
        TryCollide(nullptr, Position, true);
    ShouldDestroy = true;
}

Engine::LayerMask Projectile::GetCollisionLayerMask() const
{
    const App::Layers& layers = App::Layers::Get();
    if (Team == HeroTeam)
        return layers.LayerMaskObstaclesAndEnemyTeamCharacters;
    return Team == EnemyTeam ? layers.LayerMaskObstaclesAndHeroTeamCharacters : layers.LayerMaskObstaclesAndCharacters;
}

Vector3 Projectile::GetGroundTargetPt() const
{
    if (TargetCharacter)
        return App::ToXzVector3(TargetCharacter->Position());
    return App::ToXzVector3(IsZero(TargetWorldPt) ? Position : TargetWorldPt);
}

} // namespace GameLogic
