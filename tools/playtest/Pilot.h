#pragma once

#include "playtest/Bot.h"
#include "playtest/Tester.h"

namespace Playtest
{

/// The tester's hands during a stage: he carries out what the bot decides on the real controls, and takes a powerup
/// whenever there is a choice.
class Pilot
{
public:
    Pilot(Tester& tester, Controls controls) : m_tester(tester), m_controls(controls) {}

    /// Plays until the condition holds, then lets go. `watch` is called before every frame.
    void PlayUntil(std::string_view what, const Tester::Condition& done, const std::function<void()>& watch = {});

    /// From now on he plays to lose.
    void TurnReckless() { m_bot.Reckless = true; }
    /// An immune hero is healed before every frame.
    void SetImmune(bool immune) { m_immune = immune; }

    /// What he does before one frame; it may take a few more.
    void Act();

private:
    void ChoosePowerup();
    void FollowTraining(Intent& intent) const;
    /// The direction is on the screen; zero lets go.
    void Steer(Engine::Vector2 direction);
    void SteerByStick(Engine::Vector2 direction);
    static void SteerByKeys(Engine::Vector2 direction);
    void UseSkill(std::size_t slot) const;

    Tester& m_tester;
    Controls m_controls;
    Bot m_bot;
    bool m_immune = false;
    bool m_thumbIsDown = false;
};

} // namespace Playtest
