/*
 * Fades a canvas group's alpha on unscaled time and switches the image beside it to match.
 * AnimateToBlack and AnimateToTransparent go through AnimateToEnd, which sets the end state at
 * once or passes on to AnimateToAlpha, and that replaces the running FadeRoutine. Fades share one
 * timer and one target, so two must not run together.
 */
#include "ui/animation/CanvasGroupAlphaFading.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"

namespace View
{

REGISTER_COMPONENT(CanvasGroupAlphaFading);

void CanvasGroupAlphaFading::Initialize()
{
    // Awake and the first use may both come here; the group marks the work as done, since the
    // image may be null.
    if (m_canvasGroup)
        return;
    m_canvasGroup = &Owner().GetOrAddComponent<Engine::CanvasGroup>();
    m_image = Owner().GetComponent<Engine::Image>();
}

Engine::CanvasGroup& CanvasGroupAlphaFading::CanvasGroup()
{
    Initialize();
    return *m_canvasGroup;
}

RoutineHandle CanvasGroupAlphaFading::AnimateToBlack(float duration, float delay, Easing::Function easing)
{
    return AnimateToEnd(false, duration, delay, easing);
}

RoutineHandle CanvasGroupAlphaFading::AnimateToTransparent(float duration, float delay, Easing::Function easing)
{
    return AnimateToEnd(true, duration, delay, easing);
}

RoutineHandle CanvasGroupAlphaFading::AnimateToEnd(bool transparent, float duration, float delay,
                                                   Easing::Function easing)
{
    if (duration > 0.0f)
        return AnimateToAlpha(transparent ? 0.0f : 1.0f, duration, delay, easing);
    SetTransparent(transparent);
    return {};
}

RoutineHandle CanvasGroupAlphaFading::AnimateToAlpha(float alpha, float duration, float delay, Easing::Function easing)
{
    m_isTransparent = alpha <= 0.0f;
    // Stopped before m_targetAlpha changes, because a running fade reads it on every frame.
    StopRoutine(m_animationRoutine);
    if (!Owner().IsActiveInHierarchy())
        return {};

    m_targetAlpha = alpha;
    RoutineHandle fade = StartRoutine(FadeRoutine(duration, delay, easing));
    // A fade that ended at once may have started the next from its callback.
    if (fade)
        m_animationRoutine = fade;
    return fade;
}

void CanvasGroupAlphaFading::SetTransparent(bool transparent)
{
    m_isTransparent = transparent;
    CanvasGroup().SetAlpha(transparent ? 0.0f : 1.0f);
    // After the alpha is set, since Reset derives the image's state from it.
    Reset();
}

void CanvasGroupAlphaFading::Reset()
{
    StopRoutine(m_animationRoutine);
    ShowImage(CanvasGroup().Alpha() > 0.0f);
}

Routine CanvasGroupAlphaFading::FadeRoutine(float duration, float delay, Easing::Function easing)
{
    // The timer counts the delay first and the fade after it, so TimeRemaining covers only the
    // current phase.
    m_timer.Reset(delay);
    while (m_timer.HasTimeLeft())
    {
        m_timer.Tick(Engine::Time::UnscaledDelta());
        co_yield NextFrame{};
    }

    // Read after the delay, so the fade starts from the alpha of that moment: from 0.4 to 1, an
    // eased 0.5 gives 0.7.
    const float start = CanvasGroup().Alpha();
    ShowImage(true);
    m_timer.Reset(duration);
    while (m_timer.HasTimeLeft())
    {
        const float eased = Easing::Apply(m_timer.GetProgressNormalized01(), easing);
        CanvasGroup().SetAlpha(Engine::LerpUnclamped(start, m_targetAlpha, eased));
        m_timer.Tick(Engine::Time::UnscaledDelta());
        co_yield NextFrame{};
    }

    CanvasGroup().SetAlpha(m_targetAlpha);
    ShowImage(m_targetAlpha != 0.0f);
    // Comes last, as the callback may start another fade and so change m_targetAlpha.
    Notify(AnimationCompleteCallback, *this);
}

void CanvasGroupAlphaFading::ShowImage(bool shown)
{
    if (m_image)
        m_image->SetEnabled(shown);
}

} // namespace View
