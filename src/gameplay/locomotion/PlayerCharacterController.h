#pragma once

#include "gameplay/locomotion/AbstractCharacterController.h"

namespace GameLogic
{

/// The main hero's controller. The fixed step only runs its timers: View::PlayerCharacterControllerView moves him,
/// once a frame.
class PlayerCharacterController final : public AbstractCharacterController
{
public:
    void TickLogic(float dt) override;
    bool WantsToAttack() const override;
    bool CanStartAttacking(bool allowOngoingAttacking, bool ignoreRotation) const override;
    void OnAttackingEnded() override;
    float GetMaxMovementSpeed() const override;

private:
    void SwitchToNextHero() const;

    // Seconds; idle at 0 or below.
    float m_heroAutoSwitchTimer = 0.0f;
    float m_heroAutoReloadTimer = 0.0f;
};

} // namespace GameLogic
