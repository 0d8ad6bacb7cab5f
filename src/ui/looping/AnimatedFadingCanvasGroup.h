#pragma once

#include "ui/Prelude.h"

namespace View
{

/// Swings its object's canvas group between two alphas, on real time.
class AnimatedFadingCanvasGroup final : public Component
{
public:
    float SourceAlpha = 0.0f;
    float TargetAlpha = 1.0f;
    /// Radians a second.
    float WaveFrequency = 1.0f;
    float WaveOffset = 0.0f;
    bool IsPlaying = true;

    void Play();
    /// Rests at TargetAlpha.
    void Stop();

    Engine::CanvasGroup& Cg();

    void Describe(Fields& fields) override;

private:
    void Update() override;

    Handle<Engine::CanvasGroup> m_group;
};

} // namespace View
