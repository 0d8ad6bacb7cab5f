/*
 * Turns a wanted velocity into capsule movement, adding recoil-like pushes and knockback that fade
 * with drag. Initialize must come first, since the other steps use the character and capsule it
 * sets. Move leaves its result in VelocityXz, which TickLogic and IsMoving then read.
 */
#include "gameplay/locomotion/AbstractCharacterController.h"

#include "content/ConfigGameplay.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{

using namespace Config::ConfigGameplay;

void AbstractCharacterController::Initialize(GameLogic::Character& character)
{
    Character = &character;
    if (!MotionCapsule)
        MotionCapsule = &character.Owner().GetOrAddComponent<Engine::CapsuleMover>();
    MotionCapsule->Configure(
        {.Center = {0.0f, 2.5f, 0.0f}, .Height = 5.0f, .SkinWidth = 0.08f, .MinMoveDistance = 0.001f});
    MotionCapsule->SetEnabled(true);
    VelocityXz = ExternalForce = KnockbackForce = {};
    VelocityY = 0.0f;
}

void AbstractCharacterController::TickLogic(float)
{
    if (Character->ActiveGameplay->GameplayState != GameplayState::UNSPECIFIED)
        DistanceTraveled += Length(VelocityXz);
}

void AbstractCharacterController::AddKnockbackForce(const Vector3& velocity)
{
    // Compares with what is left of the earlier knockback: a push of 5 is dropped while 8 remains,
    // but replaces it once that has faded to 4.
    if (SqrLength(velocity) > SqrLength(KnockbackForce))
        KnockbackForce = velocity;
}

void AbstractCharacterController::Move(Vector3 velocity, float dt)
{
    for (Vector3* force : {&ExternalForce, &KnockbackForce})
    {
        velocity += *force;
        *force -= *force * CharacterDrag * dt;
        // Drag takes a share of what is left, so a push would linger as an ever smaller remainder.
        // Below a speed of 1 it is cut to zero.
        if (SqrLength(*force) < 1.0f)
            *force = {};
    }
    // The cap comes after the pushes, so they can't exceed it either: 6 plus a push of 10 the same
    // way, capped at 12, gives 12.
    VelocityXz = Engine::ClampLength(velocity, GetMaxMovementSpeed());
    VelocityY = VelocityY < 0.0f && MotionCapsule->IsGrounded() ? 0.0f : VelocityY + Gravity * dt;
    MotionCapsule->Move(Vector3(VelocityXz.x, VelocityY, VelocityXz.z) * dt);
}

void AbstractCharacterController::TurnToward(const Vector3& direction, float dt) const
{
    if (!IsZero(direction))
        Character->Face(Engine::Slerp(Character->Forward(), direction, Character->GetRotationSpeed() * dt));
}

bool AbstractCharacterController::IsWeaponReady(bool allowOngoingAttacking) const
{
    return (allowOngoingAttacking || !Character->IsAttacking()) && !Character->IsReloading() &&
           Character->GetAmmoCount() > 0;
}

} // namespace GameLogic
