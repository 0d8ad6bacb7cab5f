/*
 * Starts, ticks and ends a character's skills and works out their damage, cooldown and charges.
 * The Skill objects hold their own running state; the character finds one by type, or passes a
 * call on to all that it holds.
 */
#include "campaign/heroes/CharacterInstance.h"
#include "content/combat/ConfigSkills.h"
#include "gameplay/characters/Character.h"

namespace GameLogic
{

using Config::ConfigSkills::GetSkillTemplate;
using enum PowerupType;

bool Character::HasSkill(SkillType type) const
{
    return std::ranges::find(Template->Skills, type) != Template->Skills.end();
}

void Character::TryStartSkill(SkillType type, const Vector3& manualDir)
{
    // While AllowedOnlyToExecuteSkill names a skill, any other is refused without notice;
    // HasPerformedAction is set only when the checks let the skill start.
    if (AllowedOnlyToExecuteSkill != SkillType::NONE && AllowedOnlyToExecuteSkill != type)
        return;
    Skill& skill = GetSkillInstance(type);
    if (skill.IsExecuting || skill.IsOnCooldown())
        return;
    skill.Start(manualDir);
    HasPerformedAction = true;
}

bool Character::IsExecutingSkill() const
{
    return std::ranges::any_of(Skills->Values(), &Skill::IsExecuting);
}

bool Character::IsExecutingSkill(SkillType type) const
{
    // The key is checked first, so a skill that the character lacks gives false without being
    // looked up.
    return Skills->ContainsKey(type) && GetSkillInstance(type).IsExecuting;
}

bool Character::IsMovedExternally() const
{
    return std::ranges::any_of(Skills->Values(), [](const auto& skill)
                               { return skill->IsExecuting && skill->MovesCharacterExternally(); });
}

void Character::TickSkills(float dt)
{
    for (const auto& skill : Skills->Values())
        skill->TickLogic(dt);
}

void Character::EndSkills()
{
    for (const auto& skill : Skills->Values())
        skill->End(false);
}

void Character::ResetSkills()
{
    for (const auto& skill : Skills->Values())
        skill->Reset(*this);
}

void Character::ResetSkill(SkillType type)
{
    if (Skills->ContainsKey(type))
        GetSkillInstance(type).Reset(*this);
}

std::int64_t Character::GetSkillDamage(SkillType type, bool useFirstHitMultiplier) const
{
    // Enemies deal the same amount with every skill; the multipliers and powerups below are for
    // others.
    if (IsInEnemyTeam())
        return DamageOnSpawn;
    const SkillTemplate& skill = GetSkillTemplate(type);
    const float multiplier = useFirstHitMultiplier ? skill.DamageMultiplierFirstHit : skill.DamageMultiplier;
    const auto base =
        static_cast<std::int64_t>(static_cast<float>(CharacterInstance->GetAttackCoreStat()) * multiplier);
    // A stat of 100 and a multiplier of 2.5 make 250, which 20 percent of bonuses raise to 300.
    return AddPercent(base, PowerupModifier(AttackBoost, Skillmancer));
}

float Character::GetSkillCooldown(SkillType type) const
{
    // Ten seconds less 30 percent is seven; reductions above 100 percent stop at zero.
    return std::max(AddPercent(GetSkillTemplate(type).CooldownDuration, -PowerupModifier(Quicksilver)), 0.0f);
}

int Character::GetSkillCharges(SkillType type) const
{
    return type == SkillType::Dash ? 1 + PowerupModifier(DashPlus2, DashPlus3) : 1;
}

} // namespace GameLogic
