/*
 * Steers a character from its AI's orders. Repath sends a request, OnPathComplete stores the
 * answer, and each TickLogic turns the path or the manual direction into a heading, moves along it
 * and then picks a facing. Arrival, or a call to Stop, clears both orders. Attack checks combine
 * the weapon, the AI, the target and the angle.
 */
#include "gameplay/locomotion/BotCharacterController.h"

#include "content/ConfigGameplay.h"
#include "core/extensions/VectorExtensions.h"
#include "gameplay/ai/AbstractCharacterAi.h"
#include "gameplay/room/Pather.h"

namespace GameLogic
{

void BotCharacterController::Initialize(GameLogic::Character& character)
{
    AbstractCharacterController::Initialize(character);
    ManualMovementDir = {};

    if (!PathRequester)
        PathRequester = &character.Owner().AddComponent<Engine::PathRequester>();
    Engine::PathRules& rules = PathRequester->Rules;
    // Each tag is one bit of the mask; nodes with a tag outside these three can't be crossed.
    // Occupied nodes stay passable but cost more.
    rules.TraversableTags =
        1u << Pather::NodeTagFree | 1u << Pather::NodeTagDefaultCharacter | 1u << Pather::NodeTagHero;
    rules.TagPenalties[Pather::NodeTagDefaultCharacter] = Pather::OccupiedPenalty;
    rules.TagPenalties[Pather::NodeTagHero] = character.IsMainHero ? 0 : Pather::OccupiedPenalty;
    PathRequester->Smoothing = {.Subdivisions = 1, .Iterations = 8, .Strength = 0.5f};
    // The callback captures this, so the controller must stay alive and in place while a request
    // can still answer.
    PathRequester->OnPathComplete = [this](const Engine::Path& path) { OnPathComplete(path); };
    PathRequester->SetEnabled(true);
}

void BotCharacterController::Cleanup()
{
    ClearPath(true);
    PathRequester->SetEnabled(false);
}

void BotCharacterController::TickLogic(float dt)
{
    if (!Character->IsMovedExternally())
    {
        const Vector3 heading = IsZero(ManualMovementDir) ? FollowPath() : ManualMovementDir;
        Move(heading * Character->GetMovementSpeed(), dt);
        // Must follow Move: ChooseFacing asks IsMoving, which reads the velocity that Move has
        // just set.
        TurnToward(ChooseFacing(heading), dt);
    }
    AbstractCharacterController::TickLogic(dt);
}

Vector3 BotCharacterController::FollowPath()
{
    constexpr float ArrivalDistance = 0.1f;
    if (!HasValidPath())
        return {};

    const Vector3 position = Character->Position();
    const std::vector<Vector3>& points = Path->Points;
    const auto isAtLastPoint = [&] { return CurrentWaypointIdx + 1 == std::ssize(points); };
    // One step may pass several points: with the next ones 0.5, 1.0 and 3.0 away, it goes straight
    // to the third. The last point is never skipped.
    while (!isAtLastPoint() && Distance(position, points[CurrentWaypointIdx]) < NextWaypointDistance)
        ++CurrentWaypointIdx;

    const Vector3 toPoint = App::ToXzVector3(points[CurrentWaypointIdx] - position);
    // The last point needs a closer approach than the others: at 0.5 away the bot still walks, and
    // under 0.1 on the ground plane it stops.
    if (!isAtLastPoint() || Length(toPoint) >= ArrivalDistance)
        return Normalized(toPoint);
    Stop();
    return {};
}

/// Zero keeps the facing.
Vector3 BotCharacterController::ChooseFacing(const Vector3& heading) const
{
    if (Character->Model().AlwaysLookAtTarget && Character->TargetCharacter)
        return Character->GetDirectionToTargetCharacter();
    if (Character->IsAttacking())
        return Character->GetDesiredForwardWhileAttacking();
    if (Character->CanStartAttacking(false, true))
        return Character->GetDirectionToTargetCharacter();
    return IsMoving() ? heading : Vector3();
}

bool BotCharacterController::WantsToAttack() const
{
    return Character->Ai->WantsToAttack();
}

bool BotCharacterController::CanStartAttacking(bool allowOngoingAttacking, bool ignoreRotation) const
{
    // The target is validated before its position is read, so the order of these tests matters.
    return IsWeaponReady(allowOngoingAttacking) && Character->Ai->CanStartAttacking() &&
           Character->HasValidTargetCharacterForAttack(false) &&
           (ignoreRotation || Character->IsRotatedEnoughForAttack(Character->TargetCharacter->Position()));
}

float BotCharacterController::GetMaxMovementSpeed() const
{
    return Config::ConfigGameplay::EnemyMaxMovementSpeed;
}

void BotCharacterController::AddKnockbackForce(const Vector3& velocity)
{
    if (!Character->IsBossOrElite())
        AbstractCharacterController::AddKnockbackForce(velocity);
}

void BotCharacterController::Repath(const Vector3& destination)
{
    // Lets the AI repeat the same order without restarting a waiting request. The answer zeroes
    // PathDestination, so after that the same spot is planned afresh from the current position.
    if (Engine::Approximately(destination, PathDestination))
        return;
    if (IsZero(destination))
        return ClearPath(true);
    PathDestination = destination;
    // The old path is kept until the answer comes, so the bot walks on meanwhile.
    PathRequester->StartPath(Character->Position(), destination);
}

void BotCharacterController::OnPathComplete(const Engine::Path& path)
{
    ClearPath(false);
    // Only the address is kept, so the path object must outlive its use here. After a failed
    // search there is no path to follow.
    Path = path.HasError() ? nullptr : &path;
    CurrentWaypointIdx = 0;
}

void BotCharacterController::ClearPath(bool cancelCurrentRequest)
{
    if (cancelCurrentRequest)
        PathRequester->CancelCurrentPathRequest();
    Path = nullptr;
    PathDestination = {};
}

void BotCharacterController::Stop()
{
    ClearPath(true);
    ManualMovementDir = {};
}

} // namespace GameLogic
