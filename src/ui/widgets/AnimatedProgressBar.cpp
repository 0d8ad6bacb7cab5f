/*
 * Moves a slider to a value over time, with m_pendingTarget recording where a routine is heading.
 * A new animation or a direct set stops the old routine, and disabling the bar in mid-course jumps
 * to the pending value, so the slider is not left halfway.
 */
#include "ui/widgets/AnimatedProgressBar.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/animation/RealTime.h"

namespace View
{

REGISTER_COMPONENT(AnimatedProgressBar);

void AnimatedProgressBar::Describe(Fields& fields)
{
    fields("DefaultEasing", DefaultEasing);
    fields("ForegroundImage", ForegroundImage);
    fields.Handler("TestAnimation", &AnimatedProgressBar::TestAnimation);
}

Engine::Slider& AnimatedProgressBar::Slider() const
{
    return Sibling(*this, m_slider);
}

void AnimatedProgressBar::AnimateToNormalizedValue(float sourceV, float targetV, float duration,
                                                   std::optional<Easing::Function> easingFunction, float delay)
{
    if (!Owner().IsActiveInHierarchy())
        return SetNormalizedValue(targetV);
    StopRoutine(m_animationRoutine);
    m_animationRoutine =
        StartRoutine(Animate(sourceV, targetV, duration, easingFunction.value_or(DefaultEasing), delay));
}

void AnimatedProgressBar::AnimateToNormalizedValue(float targetV, float duration,
                                                   std::optional<Easing::Function> easingFunction, float delay)
{
    // Starts from the value on show, so an animation that is interrupted goes on from where it
    // stands.
    AnimateToNormalizedValue(GetNormalizedValue(), targetV, duration, easingFunction, delay);
}

float AnimatedProgressBar::GetNormalizedValue() const
{
    return Slider().NormalizedValue();
}

void AnimatedProgressBar::SetNormalizedValue(float v)
{
    StopRoutine(m_animationRoutine);
    m_pendingTarget.reset();
    Slider().SetNormalizedValue(v);
}

void AnimatedProgressBar::OnDisable()
{
    // The target is passed by value, so the reset inside SetNormalizedValue does not touch it.
    if (m_pendingTarget)
        SetNormalizedValue(*m_pendingTarget);
}

Routine AnimatedProgressBar::Animate(float sourceV, float targetV, float duration, Easing::Function easing, float delay)
{
    const auto show = [&](float progress)
    { Slider().SetNormalizedValue(Engine::LerpUnclamped(sourceV, targetV, Easing::Apply(progress, easing))); };

    // Set before the delay, so that a bar disabled while it waits still ends at its target.
    m_pendingTarget = targetV;
    co_yield RealTime::Delay(delay);
    co_yield RealTime::CountDown(duration, show);
    // The exact value, whatever the last eased step gave.
    Slider().SetNormalizedValue(targetV);
    m_pendingTarget.reset();
}

} // namespace View
