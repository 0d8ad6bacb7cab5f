#pragma once

#include "content/combat/ProjectileTemplate.h"
#include "content/combat/ProjectileType.h"
#include "content/combat/ShotType.h"
#include "gameplay/characters/Character.h"

namespace GameLogic
{

/// Everything that sends one projectile on its way.
struct ProjectileLaunch
{
    ProjectileType Type{};
    Character* Owner = nullptr;
    Vector3 Position;
    Vector3 Direction;
    float Speed = 0.0f;
    Character* TargetCharacter = nullptr;
    float MagnetismStrength = 0.0f;
    float AreaDamageRadius = 0.0f;
    ShotType Trajectory{};
    float ArcHeight = 0.0f;
    Vector3 TargetWorldPt;
    float KnockbackForce = 0.0f;
    std::int64_t Damage = 0;
    GameLogic::DamageContext DamageContext;

    /// Makes it an arc that lands on the ground toward `aim`, at most `range` from Position.
    void ArcToward(const Vector3& aim, float range, const App::MinMax& arcHeight);
};

/// A shot in flight: straight, perhaps homing and ricocheting, or along an arc to a landing point.
class Projectile
{
public:
    int Id = 0;
    ProjectileType Type{};
    /// He may have gone back to his pool since.
    Character* Owner = nullptr;
    int Team = 0;
    Character* TargetCharacter = nullptr;
    Vector3 TargetWorldPt;
    /// The share of the turn toward the target that is made in a second.
    float MagnetismStrength = 0.0f;
    std::int64_t Damage = 0;
    GameLogic::DamageContext DamageContext;
    float AreaDamageRadius = 0.0f;
    ShotType Trajectory{};
    float ArcHeight = 0.0f;
    float KnockbackForce = 0.0f;
    // At the start and the end of the current step; views draw it between them.
    Vector3 Position;
    Vector3 NextPosition;
    Vector3 Forward;
    Vector3 Velocity;
    App::Timer LifetimeTimer;
    bool ShouldDestroy = false;
    std::vector<CharacterRef> CharactersHit;
    const ProjectileTemplate* Template = nullptr;
    GameLogic::ActiveGameplay* ActiveGameplay = nullptr;

    Projectile();

    void Inject(GameLogic::ActiveGameplay& room);
    void OnSpawn(const ProjectileLaunch& launch);
    void TickLogic(float dt);
    void OnContact(Engine::Collider& targetCollider);

    struct Collision
    {
        /// False when the shot passes through.
        bool Counts = false;
        /// Whom it hit directly.
        Character* Victim = nullptr;
    };
    Collision TryCollide(const Engine::Collider* targetCollider, const Vector3& contactPos, bool isForced);

    void RequestDestroy(bool forceCollision);
    void ClearTargetCharacter() { TargetCharacter = nullptr; }

    bool CollisionDetectionEnabled() const { return Trajectory != ShotType::Arc; }
    bool UsesManualMovement() const { return Trajectory == ShotType::Arc; }
    bool DealsAreaDamage() const { return AreaDamageRadius > 0.0f; }
    Engine::LayerMask GetCollisionLayerMask() const;
    static bool IsCharacterCollider(const Engine::Collider* collider) { return Character::Of(collider) != nullptr; }
    /// Where on the ground it is expected to land.
    Vector3 GetGroundTargetPt() const;

private:
    /// A collider, and for a character's the life in which it was touched.
    using Contact = std::pair<const Engine::Collider*, CharacterRef>;

    float Lifetime(float speed) const;
    void UpdateManualMovement(float dt);
    Engine::Collider* FindContact();
    void Steer(float dt);
    void Ricochet(Character& victim, const Contact& contact);
    void Hit(Character& victim, const Vector3& direction) const;

    std::vector<Contact> m_contacts;
    Vector3 m_spawnPos;
    float m_initialSpeed = 0.0f;
    bool m_pendingInitialOverlapCheck = false;
};

} // namespace GameLogic
