/*
 * Runs the scale through a repeating cycle in a routine that starts again, Offset included,
 * whenever the component is enabled.
 */
#include "ui/looping/PingPongScale.h"

#include "engine/assets/Fields.h"
#include "ui/animation/RealTime.h"

namespace View
{

REGISTER_COMPONENT(PingPongScale);

void PingPongScale::Describe(Fields& fields)
{
    fields("Duration", Duration);
    fields("StartScale", StartScale);
    fields("EndScale", EndScale);
    fields("Offset", Offset);
    fields("Delay", Delay);
}

void PingPongScale::OnEnable()
{
    // Two cycles running together would fight over the scale.
    StopRoutine(m_routine);
    m_routine = StartRoutine(Cycle());
}

Routine PingPongScale::Cycle()
{
    co_yield RealTime::Delay(Offset);
    float elapsed = 0.0f;
    while (true)
    {
        elapsed = elapsed >= Duration ? 0.0f : elapsed + Engine::Time::UnscaledDelta();
        const float progress = RealTime::Progress(elapsed, Duration);
        // The smaller of the two rises to 0.5 and falls again. From 1 to 1.5 the scale therefore
        // peaks at 1.25 and is 1.125 a quarter of the way through.
        GetTransform().SetLocalScale(Engine::Lerp(StartScale, EndScale, std::min(progress, 1.0f - progress)));

        if (elapsed >= Duration && Delay > 0.0f)
            co_yield WaitRealSeconds{Delay};
        else
            co_yield NextFrame{};
    }
}

} // namespace View
