/*
 * Gives the crowd animator one looping state and one attack clip, which is started as a dash
 * attack begins.
 */
#include "presentation/animators/DefaultEnemyInstancingAnimator.h"

#include "gameplay/skills/Skill.h"

namespace View
{

REGISTER_COMPONENT(DefaultEnemyInstancingAnimator);

auto DefaultEnemyInstancingAnimator::GetStateClipLinks() const -> std::map<State, ClipLink>
{
    // Run has no clip here and the wanted state is not overridden, so the model idles whenever no
    // action plays.
    return {{State::Idle, {"Idle 01", 0.1f}}};
}

auto DefaultEnemyInstancingAnimator::GetActionClipLinks() const -> std::map<Action, ClipLink>
{
    return {{Action::AttackMelee, {"Charge Eye Beam Attack", 0.1f}}};
}

void DefaultEnemyInstancingAnimator::OnSkillExecutionStep(GameLogic::SkillType skill, GameLogic::SkillStep step)
{
    if (skill == GameLogic::SkillType::DashAttack && step == GameLogic::SkillStep::Start)
        StartAction(Action::AttackMelee);
}

} // namespace View
