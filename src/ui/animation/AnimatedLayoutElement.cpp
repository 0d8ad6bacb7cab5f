/*
 * Animates a layout element's minimum height with coroutines. The public calls compose Expanding
 * and Collapsing and pass the result to Run, which stops the animation in progress and then steps
 * the new one by hand or starts it. Both halves end in AnimateHeight, which begins at the height
 * the element has at that moment, so a replaced animation is picked up where it stopped.
 */
#include "ui/animation/AnimatedLayoutElement.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "ui/animation/RealTime.h"
#include "ui/layer/Binder.h"

#include <fmt/format.h>

namespace View
{
namespace
{

// Takes both routines by value, so that they live in this coroutine's frame while it is suspended.
Routine InTurn(Routine first, Routine second)
{
    co_yield std::move(first);
    co_yield std::move(second);
}

} // namespace

REGISTER_COMPONENT(AnimatedLayoutElement);

void AnimatedLayoutElement::Describe(Fields& fields)
{
    fields("LayoutElement", LayoutElement);
}

RoutineHandle AnimatedLayoutElement::Expand(float targetHeight, Callback startCallback, bool instant)
{
    // Set at the call, so IsCollapsed tells what was asked for while the height is still moving.
    m_isCollapsed = false;
    return Run(Expanding(targetHeight, std::move(startCallback), instant), instant, "expand");
}

RoutineHandle AnimatedLayoutElement::Collapse(float targetHeight, Callback completionCallback, bool instant)
{
    m_isCollapsed = true;
    return Run(Collapsing(targetHeight, std::move(completionCallback), instant), instant, "collapse");
}

RoutineHandle AnimatedLayoutElement::CollapseAndExpand(float targetHeight, Callback collapseCompletionCallback,
                                                       Callback expandStartCallback, bool instant)
{
    Routine both = InTurn(Collapsing(0.0f, std::move(collapseCompletionCallback), instant),
                          Expanding(targetHeight, std::move(expandStartCallback), instant));
    // Even when instant this is started as a coroutine and so needs an active object; instant only
    // sets both durations to 0.
    return Run(std::move(both), false, "collapse and expand");
}

RoutineHandle AnimatedLayoutElement::Run(Routine animation, bool worksWhileInactive, std::string_view verb)
{
    StopRoutine(m_animationRoutine);
    // One step by hand needs no active object, but it relies on the routine getting through its
    // work in that step.
    if (worksWhileInactive)
        animation.Step();
    else if (Owner().IsActiveInHierarchy())
        return m_animationRoutine = StartRoutine(std::move(animation));
    else
        Binder::Log->Warning(fmt::format("Cannot {} while the object is inactive: {}", verb, Owner().Name()));
    return {};
}

Routine AnimatedLayoutElement::Expanding(float targetHeight, Callback started, bool instant)
{
    Notify(started);
    const float duration = instant ? 0.0f : EXPAND_DURATION;
    co_yield AnimateHeight(targetHeight, duration, Easing::Function::OUT_CUBIC);
}

Routine AnimatedLayoutElement::Collapsing(float targetHeight, Callback completed, bool instant)
{
    const float duration = instant ? 0.0f : COLLAPSE_DURATION;
    co_yield AnimateHeight(targetHeight, duration, Easing::Function::IN_CUBIC);
    Notify(completed);
}

Routine AnimatedLayoutElement::AnimateHeight(float target, float duration, Easing::Function easing)
{
    // Read when this part runs: after a collapse to 0, an expansion to 80 starts at 0 and stands
    // at 40 when the eased progress is 0.5.
    const float source = LayoutElement->MinHeight();
    const auto show = [&](float progress)
    { LayoutElement->SetMinHeight(Engine::LerpUnclamped(source, target, Easing::Apply(progress, easing))); };
    co_yield RealTime::CountDown(duration, show);
    LayoutElement->SetMinHeight(target);
}

} // namespace View
