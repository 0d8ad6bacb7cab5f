#pragma once

#include "core/random/IRandom.h"

#include <deque>

/// Answers each draw with the next of the given numbers, and with the lower bound once they have run out.
class ScriptedRandom final : public App::IRandom
{
public:
    ScriptedRandom(std::initializer_list<float> draws = {}) : m_draws(draws) {}

    std::uint32_t GetSeed() const override { return 0; }
    Vector3 InsideUnitCircleXz() override { return {}; }
    int Range(int min, int max) override
    {
        return static_cast<int>(Range(static_cast<float>(min), static_cast<float>(max)));
    }

    float Range(float min, float max) override
    {
        UpperBounds.push_back(max);
        if (m_draws.empty())
            return min;
        const float draw = m_draws.front();
        m_draws.pop_front();
        return draw;
    }

    /// One for each draw so far.
    std::vector<float> UpperBounds;

private:
    std::deque<float> m_draws;
};
