#pragma once

#include "ui/Prelude.h"

namespace View
{

/// Dims what lies behind a menu, on real time. A fade or a jump replaces the running fade.
class MenuOverlay final : public Component
{
public:
    /// Only its alpha is changed.
    Handle<Engine::Image> Image;
    /// Keeps it catching taps at alpha 0.
    bool AlwaysKeepImageEnabled = false;

    // Without a duration they are over when they return.
    RoutineHandle FadeToBlack(float duration, float targetAlpha, Easing::Function easing = Easing::Function::LINEAR);
    void FadeToTransparent(float duration, Easing::Function easing = Easing::Function::LINEAR)
    {
        FadeToBlack(duration, 0.0f, easing);
    }
    void SetTransparent(bool transparent);

    bool IsAnimating() const { return m_animationRoutine.IsRunning(); }

    void Describe(Fields& fields) override;

private:
    Routine Fade(float duration, float targetAlpha, Easing::Function easing);
    void RestAt(float alpha);

    RoutineHandle m_animationRoutine;
};

} // namespace View
