/*
 * Moves a character along a line fixed at the start of the dash, and adds what the two kinds do on
 * the way. The shared step eases along the line and reports when the dash is over; the skills then
 * end themselves, which gives the character his usual collision layer back. The dodge picks a
 * direction and may blow up near its end, while the charge waits, runs and looks for its target
 * after each step. Both guard their effect with a flag, so it comes once per dash.
 */
#include "gameplay/skills/DashSkills.h"

#include "content/powerups/ConfigPowerups.h"
#include "core/extensions/VectorExtensions.h"
#include "core/settings/Layers.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{

bool DashingSkill::DashStep(float dt)
{
    Character->Owner().SetLayer(App::Layers::Get().IgnoreCharacterCollisions);
    m_dashTimer.Tick(dt);
    const float eased = App::Easing::Apply(m_dashTimer.GetProgressNormalized01(), GetSkillTemplate().Easing);

    const Vector3 before = Character->Position();
    // Heads for the point on the line from where the character really is, so a step cut short by
    // an obstacle is made up for if the way is clear again.
    Character->Controller->MotionCapsule->Move(Engine::Lerp(m_dashStartPt, m_dashEndPt, eased) - before);
    const float speed = Distance(before, Character->Position()) / dt;
    // Uses the distance really covered, so running into a wall ends the dash early. With no
    // movement input the walking speed is 0, and only the timer can end it. The division needs a
    // dt above zero.
    return speed < Length(Character->GetMoveVector()) * Character->GetMovementSpeed() || m_dashTimer.IsAtZero();
}

void DashingSkill::OnEnd(bool)
{
    // Undoes the layer set in DashStep(), also when the dash is cut short.
    Character->AssignDefaultLayer();
}

void DashSkill::OnStart()
{
    const SkillTemplate& skill = GetSkillTemplate();
    if (HasDashPlus())
    {
        const int extraSeconds = Character->ActiveGameplay->GetPowerupModifier2(PowerupType::DashPlus1);
        // Immunity outlasts the dash: 0.5 seconds of dash and 1 extra second give 1.5.
        Character->DamageImmunityTimer.Reset(skill.Duration + static_cast<float>(extraSeconds));
        Character->DamageImmunityFromDashPlus = true;
    }

    const Vector3 direction = ChooseDirection();
    m_dashStartPt = Character->Position();
    m_dashEndPt = m_dashStartPt + direction * WithExtraReach(skill.Distance);
    m_dashTimer.Reset(skill.Duration);
    m_explosionTriggered = false;
    if (!Character->IsMoving())
        Character->Face(direction);
}

bool DashSkill::HasDashPlus() const
{
    // Powerups are active for the whole room, so without the first check other characters would
    // have this one too.
    return Character->IsMainHero && Character->ActiveGameplay->IsPowerupActive(PowerupType::DashPlus1);
}

Vector3 DashSkill::ChooseDirection() const
{
    // In the training, the dash always gets him out of harm's way.
    if (Character->IsMainHero && Character->TargetCharacter &&
        Character->ActiveGameplay->GameplayState == GameplayState::StartCeremony)
        return -Character->GetDirectionToTargetCharacter();
    // A manual direction goes before the movement input, and the way he faces is the last resort.
    if (!IsZero(ManualDir))
        return ManualDir;
    const Vector3 heading = Normalized(App::ToXzVector3(Character->GetMoveVector()));
    return IsZero(heading) ? Character->Forward() : heading;
}

void DashSkill::OnExecute(float dt)
{
    constexpr float AlmostThere = 0.96f;
    const bool over = DashStep(dt);
    if (over)
        End(false);
    // Normally the blast comes just before the end, after 0.48 seconds of a 0.5 second dash. A
    // dash stopped early never gets that far, hence the check of over.
    if ((over || m_dashTimer.GetProgressNormalized01() > AlmostThere) && !m_explosionTriggered && HasDashPlus())
        Explode();
}

void DashSkill::Explode()
{
    ActiveGameplay& room = *Character->ActiveGameplay;
    const PowerupTemplate& powerup = Config::ConfigPowerups::GetPowerupTemplate(PowerupType::DashPlus1);
    room.TriggerExplosion({.Position = Character->Position(),
                           .Radius = powerup.ExplosionRadius,
                           .AffectedTeam = Character->GetOpposingTeam(),
                           .ApplyAsKnockback = true,
                           .Force = powerup.ExplosionForce});

    // The modifier is a percentage, and multiplying first keeps the integer division from losing
    // it: 200 * 50 / 100 = 100, while 50 / 100 alone would be 0.
    const std::int64_t damage =
        Character->GetSkillDamage(SkillType::Dash, false) * room.GetPowerupModifier(PowerupType::DashPlus1) / 100;
    const auto isCaught = [&](const GameLogic::Character& each)
    {
        // The other's own radius counts, so touching the blast with the edge of the body is
        // enough.
        return each.Team != Character->Team &&
               Character->DistanceTo(each) <= WithExtraReach(powerup.ExplosionRadius + each.GetRadius());
    };
    room.ForEachCharacter(isCaught, [&](GameLogic::Character& each)
                          { each.DealDamage(damage, {.Skill = SkillType::Dash, .SourceCharacter = Character}); });

    Announce(SkillStep::Midpoint);
    m_explosionTriggered = true;
}

void DashAttackSkill::OnStart()
{
    const SkillTemplate& skill = GetSkillTemplate();
    const GameLogic::Character* target = Character->TargetCharacter;
    // Fixed for the whole charge: a target who steps aside during the wait is not followed.
    m_dashDir =
        target ? Character->GetDirectionToTargetCharacter() : Normalized(App::ToXzVector3(Character->GetMoveVector()));
    if (IsZero(m_dashDir))
        m_dashDir = Character->Forward();

    m_dashStartPt = Character->Position();
    m_dashEndPt = m_dashStartPt + m_dashDir * skill.Distance;
    // Never stop inside the target.
    if (target && Distance(target->Position(), m_dashEndPt) < ReachTo(*target))
        m_dashEndPt += m_dashDir * ReachTo(*target);

    // Keeps the average speed when the line was made longer: 5 units in 0.5 seconds are 10 per
    // second, so 6.5 units take 0.65 seconds.
    m_dashTimer.Reset(Distance(m_dashStartPt, m_dashEndPt) / (skill.Distance / skill.Duration));
    m_damageDealt = false;
    m_waitTimer = skill.AnticipationDuration;
}

void DashAttackSkill::OnExecute(float dt)
{
    // The step that ends the wait already dashes. Without an anticipation time this block is
    // skipped, and no midpoint is announced.
    if (m_waitTimer > 0.0f)
    {
        if ((m_waitTimer -= dt) > 0.0f)
            return;
        Announce(SkillStep::Midpoint);
    }
    const bool over = DashStep(dt);
    HitTargetInReach();
    // The hit may have ended the skill already, and it must not end twice.
    if (over && IsExecuting)
        End(false);
}

float DashAttackSkill::ReachTo(const GameLogic::Character& target) const
{
    return Character->GetRadius() + target.GetRadius() + 0.5f;
}

void DashAttackSkill::HitTargetInReach()
{
    GameLogic::Character* target = Character->TargetCharacter;
    // Tested after every step, so the target is hit in passing and not only at the end of the
    // line.
    if (m_damageDealt || !target || Character->DistanceTo(*target) >= ReachTo(*target))
        return;
    if (const float knockback = GetSkillTemplate().KnockbackForce; knockback > 0.0f)
        target->AddKnockbackForce(m_dashDir * knockback);
    target->DealDamage(Character->GetSkillDamage(SkillType::DashAttack, false),
                       {.Skill = SkillType::DashAttack, .SourceCharacter = Character});
    m_damageDealt = true;
}

} // namespace GameLogic
