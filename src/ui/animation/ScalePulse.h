#pragma once

#include "core/tweening/TransformAnimation.h"
#include "ui/Prelude.h"

namespace View
{

/// Swells a rect and lets it shrink back, on real time: once for each Play, or over and over.
class ScalePulse final : public Component
{
public:
    /// Its own when left out.
    Handle<RectTransform> TargetRectTm;
    float MaxScale = 1.25f;
    /// Of a whole pulse, up and down.
    float AnimationDuration = 0.2f;
    float WaitBetweenCycles = 0.0f;
    bool Looping = false;
    bool PlayOnAwake = false;

    /// The pulse begins a frame later. Ignored while inactive.
    void Play();
    void Stop();

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override { Restart(); }
    void OnDisable() override { StopRoutine(m_mainRoutine); }

    Transform& Target() const { return TargetRectTm ? TargetRectTm->GetTransform() : GetTransform(); }
    App::TransformAnimation::Task MakeHalfPulse(float scale) const;
    void Restart();
    void Rest();
    Routine MainRoutine();

    Handle<App::TransformAnimation> m_ta;
    RoutineHandle m_mainRoutine;
    bool m_playing = false;
};

} // namespace View
