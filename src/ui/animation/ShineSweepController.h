#pragma once

#include "ui/Prelude.h"

namespace View
{

/// Sweeps the band of its object's ShineEffect across the graphic on real time, fast at first and slowing down.
class ShineSweepController final : public Component
{
public:
    /// A range of 1 crosses the whole graphic.
    void Play(float duration, bool reverseDirection = false, float rangeMultiplier = 1.0f, float delay = 0.0f);
    /// Hides the band.
    void Stop();

    RectTransform& RectTm() const { return RectTransform::Of(Owner()); }

private:
    void OnDisable() override { Stop(); }
    Routine Sweep(float duration, bool reverseDirection, float rangeMultiplier, float delay);

    RoutineHandle m_sweepRoutine;
};

} // namespace View
