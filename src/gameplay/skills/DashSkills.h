#pragma once

#include "gameplay/skills/Skill.h"

namespace GameLogic
{

/// Carries its character along a straight, eased line: through other characters, but not through obstacles.
class DashingSkill : public Skill
{
public:
    using Skill::Skill;

    bool MovesCharacterExternally() const final { return true; }

protected:
    /// Moves on, and tells whether the dash is over: its time is up, or it has become slower than walking.
    bool DashStep(float dt);

    App::Timer m_dashTimer;
    Vector3 m_dashStartPt;
    Vector3 m_dashEndPt;

private:
    void OnEnd(bool silent) final;
};

/// The hero's dodge. With DashPlus he cannot be hurt during it, and it ends in a blast.
class DashSkill final : public DashingSkill
{
public:
    using DashingSkill::DashingSkill;

    SkillType GetSkillType() const override { return SkillType::Dash; }

private:
    void OnStart() override;
    void OnExecute(float dt) override;

    bool HasDashPlus() const;
    Vector3 ChooseDirection() const;
    void Explode();

    bool m_explosionTriggered = false;
};

/// An enemy's charge: it stands still for a moment, then runs through its target and hits once.
class DashAttackSkill final : public DashingSkill
{
public:
    using DashingSkill::DashingSkill;

    SkillType GetSkillType() const override { return SkillType::DashAttack; }

    // For the telegraph.
    Vector3 DashStartPt() const { return m_dashStartPt; }
    Vector3 DashEndPt() const { return m_dashEndPt; }

private:
    void OnStart() override;
    void OnExecute(float dt) override;

    float ReachTo(const GameLogic::Character& target) const;
    void HitTargetInReach();

    float m_waitTimer = 0.0f;
    Vector3 m_dashDir;
    bool m_damageDealt = false;
};

} // namespace GameLogic
