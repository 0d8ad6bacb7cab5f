#pragma once

#include "core/Prelude.h"
#include "engine/physics/CapsuleMover.h"

namespace GameLogic
{

class Character;

/// A character's legs and trigger finger: its velocity and capsule, the pushes it has taken, and whether it may and
/// wants to attack.
class AbstractCharacterController
{
public:
    Vector3 VelocityXz;
    float VelocityY = 0.0f;
    /// Pushes that add up, such as recoil.
    Vector3 ExternalForce;
    /// Only the strongest counts.
    Vector3 KnockbackForce;
    GameLogic::Character* Character = nullptr;
    Engine::CapsuleMover* MotionCapsule = nullptr;
    /// Grows by the speed, not by the distance, at each step; good only for telling that there was movement.
    float DistanceTraveled = 0.0f;

    virtual ~AbstractCharacterController() = default;

    /// When the object is made, and again at each spawn, which starts at rest.
    virtual void Initialize(GameLogic::Character& character);
    virtual void Cleanup() {}
    virtual void TickLogic(float dt);

    virtual bool WantsToAttack() const = 0;
    virtual bool CanStartAttacking(bool allowOngoingAttacking, bool ignoreRotation) const = 0;
    virtual void OnAttackingEnded() {}

    virtual float GetMaxMovementSpeed() const = 0;
    virtual void AddKnockbackForce(const Vector3& velocity);
    void AddExternalForce(const Vector3& velocity) { ExternalForce += velocity; }
    bool HasExternalForce() const { return !IsZero(ExternalForce); }
    bool HasKnockbackForce() const { return !IsZero(KnockbackForce); }
    bool IsMoving() const { return SqrLength(VelocityXz) > 0.1f; }

    /// Moves the capsule by the character's own velocity, the fading pushes and gravity.
    void Move(Vector3 velocity, float dt);
    /// A zero direction changes nothing.
    void TurnToward(const Vector3& direction, float dt) const;

protected:
    bool IsWeaponReady(bool allowOngoingAttacking) const;
};

} // namespace GameLogic
