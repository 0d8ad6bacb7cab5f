#pragma once

#include "playtest/Tester.h"

#include <random>

namespace Playtest
{

/// Does at random whatever a player, his hardware or his desktop could do to the game.
class Monkey
{
public:
    Monkey(Tester& tester, std::uint64_t seed);

    /// Before every frame.
    void Act();
    /// Lets go of everything, and leaves window and clock in working order.
    void CalmDown();

private:
    static constexpr int Fingers = 4;

    bool OnceIn(int times) { return Below(times) == 0; }
    int Below(std::size_t limit) { return static_cast<int>(m_random() % limit); }
    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(m_random); }
    template <typename Enum>
    Enum AnyOf()
    {
        return Engine::EnumValues<Enum>[Below(Engine::EnumValues<Enum>.size())];
    }

    /// Mostly on a button, since the screen is mostly empty.
    Engine::Vector2 AnyPoint();
    void UseMouse();
    void UseFinger(int finger);
    void UseKeys();
    void UseGamepad();
    void DisturbDesktop();

    Tester& m_tester;
    const Engine::HeadlessHost m_calmHost;
    /// Its own, so that it does not change the game's dice.
    std::mt19937_64 m_random;
    std::array<bool, Fingers> m_fingerIsDown{};
    /// Frames between two deeds, on average; it swings between frenzy and leisure.
    int m_patience = 1;
};

} // namespace Playtest
