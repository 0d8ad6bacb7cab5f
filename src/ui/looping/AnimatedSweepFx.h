#pragma once

#include "ui/Prelude.h"

namespace View
{

/// Runs an image up across a rect over and over, on real time.
class AnimatedSweepFx final : public Component
{
public:
    Handle<RectTransform> ContentRect;
    Handle<Engine::Image> SweepImage;
    float SweepDuration = 1.5f;
    float DelayBetweenSweeps = 0.0f;
    /// Every other sweep runs down, with the image turned round.
    bool PingPong = false;
    float MovementRangeMultiplier = 1.0f;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { StartRoutine(SweepForEver()); }
    void OnDisable() override { StopAllRoutines(); }

    Routine SweepForEver();
    Routine Sweep(bool up);
};

} // namespace View
