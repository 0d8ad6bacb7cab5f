/*
 * Plays the same swing for an ordinary attack and for the midpoint of a dash attack. As no state
 * clips are registered, nothing fades the swing out afterwards, and its clamped clip keeps the
 * final pose.
 */
#include "presentation/animators/MeleeBotLegacyAnimator.h"

#include "gameplay/characters/Character.h"

namespace View
{

using namespace GameLogic;

auto MeleeBotLegacyAnimator::GetActionClipLinks() const -> std::map<Action, ActionParameters>
{
    return {{Action::AttackMelee,
             {.Names = {"Armature|ArmatureAction"}, .TransitionDuration = 0.01f, .DetransitionPercentage = 0.95f}}};
}

void MeleeBotLegacyAnimator::OnAttackStep(AttackPhase phase)
{
    if (phase == AttackPhase::ShotStart)
        Swing();
}

void MeleeBotLegacyAnimator::OnSkillExecutionStep(SkillType skill, SkillStep step)
{
    if (skill == SkillType::DashAttack && step == SkillStep::Midpoint)
        Swing();
}

} // namespace View
