#pragma once

#include "engine/navigation/PathRequester.h"
#include "gameplay/locomotion/AbstractCharacterController.h"

namespace GameLogic
{

/// Moves an enemy, each fixed step, where its AI has told it to go: along a path, or in one direction.
class BotCharacterController final : public AbstractCharacterController
{
public:
    /// A point of the path that is nearer than this counts as reached.
    static constexpr float NextWaypointDistance = 1.2f;

    Engine::PathRequester* PathRequester = nullptr;
    /// Null when there is none.
    const Engine::Path* Path = nullptr;
    int CurrentWaypointIdx = 0;
    /// Wins over the path unless it is zero.
    Vector3 ManualMovementDir;
    /// Of the request that is waiting for its answer; zero otherwise.
    Vector3 PathDestination;

    void Initialize(GameLogic::Character& character) override;
    void Cleanup() override;
    void TickLogic(float dt) override;
    bool WantsToAttack() const override;
    bool CanStartAttacking(bool allowOngoingAttacking, bool ignoreRotation) const override;
    float GetMaxMovementSpeed() const override;
    /// Bosses and elites stand firm.
    void AddKnockbackForce(const Vector3& velocity) override;

    /// The zero vector means no destination.
    void Repath(const Vector3& destination);
    void OnPathComplete(const Engine::Path& path);
    void ClearPath(bool cancelCurrentRequest);
    bool HasValidPath() const { return Path && CurrentWaypointIdx < std::ssize(Path->Points); }
    void Stop();

private:
    Vector3 FollowPath();
    Vector3 ChooseFacing(const Vector3& heading) const;
};

} // namespace GameLogic
