#pragma once

#include "gameplay/characters/Character.h"

namespace View
{

/// Drives the main hero once a frame rather than once a step, so that he answers the stick at the display's rate:
/// his movement, facing, choice of target and the start of his attacks. It draws nothing, so playtests use it too.
class PlayerCharacterControllerView final : public Component
{
public:
    /// Null while no hero is attached.
    GameLogic::AbstractCharacterController* Controller = nullptr;

    /// Drops him onto the ground at once.
    void Initialize(GameLogic::Character& targetCharacter);
    void Cleanup();

    void TickTargeting(float dt, bool overrideCooldown);
    void OnSkillExecutionStep(GameLogic::SkillType skillType, GameLogic::SkillStep step);

private:
    void Update() override;

    Vector3 OwnVelocity(float dt) const;
    Vector3 ChooseFacing() const;
    GameLogic::Character* FindTarget() const;

    float m_targetSwitchCooldownTimer = 0.0f;
};

} // namespace View
