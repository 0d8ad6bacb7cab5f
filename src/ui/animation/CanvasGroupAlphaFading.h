#pragma once

#include "core/time/Timer.h"
#include "ui/Prelude.h"

#include <functional>

namespace View
{

/// Fades its object's canvas group on real time. An image on the same object is switched off while the group is
/// fully transparent, so that it stops catching taps.
class CanvasGroupAlphaFading final : public Component
{
public:
    /// Only for a fade that ran to its end.
    std::function<void(CanvasGroupAlphaFading&)> AnimationCompleteCallback;

    // Each replaces a running fade. On an inactive object they only record IsTransparent, except that the first two
    // apply a duration of 0 at once, wherever they are, and return an empty handle.
    RoutineHandle AnimateToBlack(float duration, float delay = 0.0f,
                                 Easing::Function easing = Easing::Function::LINEAR);
    RoutineHandle AnimateToTransparent(float duration, float delay = 0.0f,
                                       Easing::Function easing = Easing::Function::LINEAR);
    RoutineHandle AnimateToAlpha(float alpha, float duration, float delay = 0.0f,
                                 Easing::Function easing = Easing::Function::LINEAR);

    void SetTransparent(bool transparent);
    /// Stops a fade where it is.
    void Reset();

    /// The state last asked for, which a fade may still be on its way to.
    bool IsTransparent() const { return m_isTransparent; }
    bool IsAnimating() const { return m_animationRoutine.IsRunning(); }
    float TimeRemaining() const { return m_timer.GetTimeRemaining(); }
    float AnimationTargetAlpha() const { return m_targetAlpha; }

    /// Happens by itself on first use.
    void Initialize();
    Engine::CanvasGroup& CanvasGroup();

private:
    void Awake() override { Initialize(); }

    RoutineHandle AnimateToEnd(bool transparent, float duration, float delay, Easing::Function easing);
    Routine FadeRoutine(float duration, float delay, Easing::Function easing);
    void ShowImage(bool shown);

    Handle<Engine::CanvasGroup> m_canvasGroup;
    Handle<Engine::Image> m_image;
    App::Timer m_timer;
    RoutineHandle m_animationRoutine;
    float m_targetAlpha = 0.0f;
    bool m_isTransparent = false;
};

} // namespace View
