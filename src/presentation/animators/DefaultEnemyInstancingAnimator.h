#pragma once

#include "presentation/animators/AbstractCharacterInstancingAnimator.h"

namespace View
{

/// Animates the crowd version of the melee bot, whose template brings this along.
class DefaultEnemyInstancingAnimator final : public AbstractCharacterInstancingAnimator
{
public:
    void OnSkillExecutionStep(GameLogic::SkillType skill, GameLogic::SkillStep step) override;

private:
    std::map<State, ClipLink> GetStateClipLinks() const override;
    std::map<Action, ClipLink> GetActionClipLinks() const override;
};

} // namespace View
