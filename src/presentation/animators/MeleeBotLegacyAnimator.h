#pragma once

#include "presentation/animators/AbstractCharacterLegacyAnimator.h"

namespace View
{

/// One swing, for a blow or a lunge. There are no states: between swings the bot holds the last frame.
class MeleeBotLegacyAnimator final : public AbstractCharacterLegacyAnimator
{
public:
    void OnAttackStep(GameLogic::AttackPhase phase) override;
    void OnSkillExecutionStep(GameLogic::SkillType skill, GameLogic::SkillStep step) override;

private:
    std::map<Action, ActionParameters> GetActionClipLinks() const override;
    State GetActiveIdleState() const override { return State::NONE; }

    void Swing() { StartAction({.Kind = Action::AttackMelee, .Duration = 0.4f, .OverrideSelf = true}); }
};

} // namespace View
