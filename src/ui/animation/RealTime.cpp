/*
 * Coroutines that wait on unscaled time, two of them handing a progress to a callback each frame.
 */
#include "ui/animation/RealTime.h"

#include "core/time/Timer.h"

namespace View::RealTime
{

Routine CountDown(float duration, Step step)
{
    App::Timer timer(duration);
    while (timer.HasTimeLeft())
    {
        step(timer.GetProgressNormalized01());
        timer.Tick(Engine::Time::UnscaledDelta());
        co_yield NextFrame{};
    }
}

Routine CountUp(float duration, Step step)
{
    // The `<=` gives a duration of 0 its single step, for which Progress returns 1.
    for (float elapsed = 0.0f; elapsed <= duration;)
    {
        step(Progress(elapsed, duration));
        elapsed += Engine::Time::UnscaledDelta();
        co_yield NextFrame{};
    }
}

Routine Delay(float seconds)
{
    if (seconds > 0.0f)
        co_yield WaitRealSeconds{seconds};
}

} // namespace View::RealTime
