#pragma once

#include "presentation/animators/AbstractCharacterLegacyAnimator.h"

namespace Engine
{
class BlendShapes;
}

namespace View
{

/// The hero runs in four directions, since he keeps facing his target. In a menu he stands at ease and blinks.
class HeroCharacterAnimator final : public AbstractCharacterLegacyAnimator
{
public:
    /// The speed of the run clips for each unit a second.
    float RunSpeedMultiplier = 0.18f;
    /// Set on waking: whether no room is being played.
    bool IsMenuAvatar = false;

    /// The gait of someone who faces one way and moves another.
    static State GetRunState(const Vector3& facing, const Vector3& velocity);

    void OnSkillExecutionStep(GameLogic::SkillType skill, GameLogic::SkillStep step) override;

private:
    std::map<State, StateParameters> GetStateClipLinks() const override;
    std::map<Action, ActionParameters> GetActionClipLinks() const override;
    State GetActiveIdleState() const override { return IsMenuAvatar ? State::Idle2 : State::Idle; }
    StateRequest OnGetTargetAnimationState() const override;

    void Awake() override;
    void LateUpdate() override;

    Engine::BlendShapes* m_eyelids = nullptr;
    float m_eyeBlinkTimer = 0.0f;
    bool m_eyesAreOpen = true;
};

} // namespace View
