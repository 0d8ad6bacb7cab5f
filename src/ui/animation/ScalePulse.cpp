/*
 * Keeps one endless coroutine that idles until m_playing is set, then queues a swelling and a
 * shrinking task on the object's TransformAnimation and waits for both. Play and enabling restart
 * the coroutine, so a pulse under way begins anew. Stop clears the tasks and the flag but leaves
 * the coroutine idling.
 */
#include "ui/animation/ScalePulse.h"

#include "engine/assets/Fields.h"
#include "ui/animation/RealTime.h"

namespace View
{

REGISTER_COMPONENT(ScalePulse);

void ScalePulse::Describe(Fields& fields)
{
    fields("TargetRectTm", TargetRectTm);
    fields("MaxScale", MaxScale);
    fields("AnimationDuration", AnimationDuration);
    fields("WaitBetweenCycles", WaitBetweenCycles);
    fields("Looping", Looping);
    fields("PlayOnAwake", PlayOnAwake);
}

void ScalePulse::Awake()
{
    m_ta = &Owner().GetOrAddComponent<App::TransformAnimation>();
    m_playing = PlayOnAwake;
}

void ScalePulse::Play()
{
    if (!Owner().IsActiveInHierarchy())
        return;
    m_playing = true;
    Restart();
}

void ScalePulse::Stop()
{
    Rest();
    m_playing = false;
}

void ScalePulse::Restart()
{
    StopRoutine(m_mainRoutine);
    m_mainRoutine = StartRoutine(MainRoutine());
}

void ScalePulse::Rest()
{
    // Empty until Awake has run.
    if (m_ta)
        m_ta->StopAll();
    Target().SetLocalScale(Vector3(1.0f));
}

App::TransformAnimation::Task ScalePulse::MakeHalfPulse(float scale) const
{
    using App::TransformAnimationTask;
    // Half the time each way: 0.2 seconds in all makes 0.1 up and 0.1 down.
    auto task = std::make_shared<TransformAnimationTask>(Target(), AnimationDuration / 2.0f, 0.0f,
                                                         TransformAnimationTask::DeltaTimeType::UnscaledDeltaTime);
    task->Scale(Vector3(scale), true, Easing::Function::SMOOTHSTEP);
    return task;
}

Routine ScalePulse::MainRoutine()
{
    co_yield NextFrame{};
    // Built once per restart, so a new MaxScale or AnimationDuration has no effect before the next
    // one.
    const std::array halves{MakeHalfPulse(MaxScale), MakeHalfPulse(1.0f)};
    while (true)
    {
        if (m_playing)
        {
            // Also drops leftover tasks, which the wait below would otherwise sit through.
            Rest();
            for (const App::TransformAnimation::Task& half : halves)
            {
                half->Reset();
                m_ta->AddTask(half);
            }
            while (m_ta->HasTasks())
                co_yield NextFrame{};
            co_yield RealTime::Delay(WaitBetweenCycles);
            // Keeps a Stop made during the pulse or the wait in force, even when looping.
            m_playing = m_playing && Looping;
        }
        co_yield NextFrame{};
    }
}

} // namespace View
