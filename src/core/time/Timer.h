#pragma once

#include "core/Prelude.h"

namespace App
{

/// A countdown in seconds that remembers what it was set to. Its owner ticks it.
class Timer
{
public:
    /// Already ended.
    Timer() = default;
    explicit Timer(float duration) : m_originalDuration(duration), m_timeRemaining(duration) {}

    void Reset(float newDuration) { *this = Timer(newDuration); }
    void Reset() { m_timeRemaining = m_originalDuration; }
    void End() { m_timeRemaining = 0.0f; }
    void SetTimeRemaining(float seconds) { m_timeRemaining = seconds; }
    void SetNormalizedProgress01(float v) { m_timeRemaining = (1.0f - Engine::Clamp01(v)) * m_originalDuration; }

    /// True only on the tick that reaches zero.
    bool Tick(float dt)
    {
        if (!HasTimeLeft())
            return false;
        m_timeRemaining = std::max(m_timeRemaining - dt, 0.0f);
        return IsAtZero();
    }

    /// Ticks by real time, first in the frame in which it is started. The timer must outlive the routine.
    Routine TickUntilEndUnscaled()
    {
        while (HasTimeLeft() && !Tick(Engine::Time::UnscaledDelta()))
            co_yield NextFrame{};
    }

    float GetTimeRemaining() const { return m_timeRemaining; }
    float GetOriginalTimeSet() const { return m_originalDuration; }
    float GetTimeElapsed() const { return m_originalDuration - m_timeRemaining; }

    /// 1 for a timer of no length.
    float GetProgressNormalized01() const
    {
        return m_originalDuration <= 0.0f ? 1.0f : Engine::Clamp01(GetTimeElapsed() / m_originalDuration);
    }

    bool HasTimeLeft() const { return m_timeRemaining > 0.0f; }
    bool IsAtZero() const { return m_timeRemaining <= 0.0f; }
    bool IsAtMaximum() const { return m_timeRemaining >= m_originalDuration; }

private:
    float m_originalDuration = 0.0f;
    float m_timeRemaining = 0.0f;
};

} // namespace App
