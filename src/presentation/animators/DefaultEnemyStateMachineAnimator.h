#pragma once

#include "presentation/animators/AbstractCharacterStateMachineAnimator.h"

namespace View
{

/// Animates everything that shoots: minions, elites and bosses.
class DefaultEnemyStateMachineAnimator final : public AbstractCharacterStateMachineAnimator
{
public:
    void OnAttackStep(GameLogic::AttackPhase phase) override;
    void OnDeath() override { SetTrigger(IdDeath); }

private:
    void Update() override;
};

} // namespace View
