/*
 * Keeps the charges, cooldown and execution state of a skill and calls the derived class's hooks
 * around them. Start spends a charge and runs OnStart, TickLogic runs either OnExecute or the
 * recharge, and End runs OnEnd before it clears IsExecuting.
 */
#include "gameplay/skills/Skill.h"

#include "content/combat/ConfigSkills.h"
#include "gameplay/characters/Character.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"

namespace GameLogic
{

const SkillTemplate& Skill::GetSkillTemplate() const
{
    return Config::ConfigSkills::GetSkillTemplate(GetSkillType());
}

void Skill::Start(const Vector3& manualDir)
{
    ManualDir = manualDir;
    Character->EndAttacking();
    ChargesRemaining = std::max(ChargesRemaining - 1, 0);
    // A cooldown already running keeps its progress when another charge is spent.
    if (!CooldownTimer.HasTimeLeft())
        CooldownTimer.Reset(Character->GetSkillCooldown(GetSkillType()));
    // Raised before OnStart, so that a skill which ends itself there stays ended.
    IsExecuting = true;
    Announce(SkillStep::Start);
    OnStart();
}

void Skill::TickLogic(float dt)
{
    if (IsExecuting)
        return OnExecute(dt);
    if (!CooldownTimer.Tick(dt))
        return;
    ChargesRemaining = std::min(ChargesRemaining + 1, ChargesTotal);
    if (ChargesRemaining < ChargesTotal)
        CooldownTimer.Reset(Character->GetSkillCooldown(GetSkillType()));
}

void Skill::End(bool silent)
{
    OnEnd(silent);
    IsExecuting = false;
    if (!silent)
        Announce(SkillStep::End);
}

void Skill::Reset(GameLogic::Character& character)
{
    // Ended before Character changes, so that OnEnd still works on the former one.
    if (IsExecuting)
        End(true);
    Character = &character;
    CooldownTimer.End();
    ChargesRemaining = ChargesTotal = character.GetSkillCharges(GetSkillType());
}

void Skill::Announce(SkillStep step) const
{
    Binder::EventBus->SkillExecutionStep(*Character, GetSkillType(), step);
}

float Skill::WithExtraReach(float distance) const
{
    return AddPercent(distance, Character->PowerupModifier(PowerupType::ExtraReach));
}

} // namespace GameLogic
