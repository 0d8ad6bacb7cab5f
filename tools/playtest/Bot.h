#pragma once

#include "gameplay/room/ActiveGameplay.h"

namespace Playtest
{

/// What a player would do with the controls right now.
struct Intent
{
    /// In world space.
    Vector3 Move;
    bool Dash = false;
    bool UseSecondSkill = false;
};

/// Plays like a middling player: it closes in until it can shoot, backs away from what comes too near, uses its skills,
/// collects the drops and leaves by the portal. It only decides; the scenario works the controls.
class Bot
{
public:
    /// It makes straight for the nearest enemy, and uses no skill.
    bool Reckless = false;

    Intent Decide(const GameLogic::ActiveGameplay& room);

    /// Barrage or Sawblade; NONE until a powerup has unlocked one.
    static GameLogic::SkillType SecondSkill(const GameLogic::ActiveGameplay& room);

private:
    Vector3 Fight(const GameLogic::ActiveGameplay& room, const GameLogic::Character& enemy);
    Vector3 Tidy(const GameLogic::ActiveGameplay& room);
    Vector3 WayTo(const GameLogic::ActiveGameplay& room, const Vector3& goal);

    std::vector<Vector3> m_path;
};

} // namespace Playtest
