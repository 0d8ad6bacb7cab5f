#pragma once

#include "engine/runtime/System.h"

#include <cstdint>

namespace Engine
{

/// The frame clock, in seconds. Scaled time is real time, capped at the maximum step, times the time scale.
class Time final : public System
{
public:
    /// Scaled length of this frame; inside a fixed step, the fixed step.
    static float Delta() { return InFixedStep() ? FixedDelta() : Get().m_delta; }
    /// Real length of this frame.
    static float UnscaledDelta() { return Get().m_unscaledDelta; }

    /// Scaled time at the start of this frame; inside a fixed step, that step's time.
    static float Now() { return static_cast<float>(InFixedStep() ? Get().m_fixedNow : Get().m_now); }
    static float UnscaledNow() { return static_cast<float>(Get().m_unscaledNow); }
    /// Time of the latest fixed step; less than one step behind Now().
    static float FixedNow() { return static_cast<float>(Get().m_fixedNow); }
    /// How far this frame lies between the latest fixed step and the next, in [0, 1); exact however long the run.
    static float FixedStepFraction() { return static_cast<float>((Get().m_now - Get().m_fixedNow) / FixedDelta()); }

    static std::int64_t FrameCount() { return Get().m_frameCount; }
    static bool InFixedStep() { return Get().m_inFixedStep; }

    static float FixedDelta() { return Get().m_fixedDelta; }
    static float MaximumDelta() { return Get().m_maximumDelta; }
    static float Scale() { return Get().m_scale; }
    static void SetFixedDelta(float seconds) { Get().m_fixedDelta = seconds; }
    static void SetMaximumDelta(float seconds) { Get().m_maximumDelta = seconds; }
    static void SetScale(float scale) { Get().m_scale = scale; }

private:
    friend class RoutineScheduler;
    friend class Runtime;

    static Time& Get() { return GetSystem<Time>(); }

    void Advance(double realSeconds);
    /// Enters the next fixed step if one is due, else leaves the fixed steps.
    bool TakeFixedStep();

    // The running totals are doubles, so that a long run does not lose its small steps.
    double m_now = 0.0;
    double m_unscaledNow = 0.0;
    double m_fixedNow = 0.0;
    float m_delta = 0.0f;
    float m_unscaledDelta = 0.0f;
    float m_fixedDelta = 0.02f;
    float m_maximumDelta = 1.0f / 3.0f;
    float m_scale = 1.0f;
    std::int64_t m_frameCount = 0;
    bool m_inFixedStep = false;
};

} // namespace Engine
