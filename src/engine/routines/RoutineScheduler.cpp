/*
 * Keeps started routines in a list and resumes them as their waits end. Start runs the first step
 * at once; later steps come from the two Resume passes, or from the end of a routine that others
 * wait for. Step runs a body to its next wait, then hands over to BeginWait or End. A null Owner
 * marks a routine that is over, and only ResumeAfterUpdate drops such entries from the list.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"

namespace Engine
{

bool RoutineHandle::IsRunning() const
{
    return m_routine && m_routine->Owner;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine body)
{
    auto routine = std::make_shared<RunningRoutine>();
    routine->Body = std::move(body);
    routine->Owner = &owner;
    ++owner.m_routineCount;
    // Listed before its first step, so that StopAll finds it if that step stops the owner's
    // routines.
    m_routines.push_back(routine);
    Step(*routine);
    return routine->Owner ? RoutineHandle(std::move(routine)) : RoutineHandle();
}

void RoutineScheduler::Stop(const RoutineHandle& handle)
{
    // A copy, since the handle may live in the very frame that is freed.
    if (const auto routine = handle.m_routine)
        End(*routine);
}

void RoutineScheduler::StopAll(Component& owner)
{
    for (std::size_t i = 0, count = m_routines.size(); i < count && owner.m_routineCount > 0; ++i)
    {
        if (m_routines[i]->Owner == &owner)
            End(*m_routines[i]);
    }
}

void RoutineScheduler::ResumeAfterFixedStep()
{
    // The size is fixed up front, so a routine started during this pass waits for a later step.
    // LastFrame is not consulted: two fixed steps in one frame can resume a routine twice.
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i)
    {
        RunningRoutine& routine = *m_routines[i];
        if (routine.Owner && std::holds_alternative<NextFixedStep>(routine.Body.Current()))
            Step(routine);
    }
}

void RoutineScheduler::ResumeAfterUpdate()
{
    // By index: a step may start more routines.
    for (std::size_t i = 0; i < m_routines.size(); ++i)
    {
        if (IsDue(*m_routines[i]))
            Step(*m_routines[i]);
    }
    std::erase_if(m_routines, [](const auto& routine) { return !routine->Owner; });
}

void RoutineScheduler::Step(RunningRoutine& routine)
{
    bool waiting = false;
    routine.Stepping = true;
    Guarded([&] { waiting = routine.Body.Step(); });
    routine.Stepping = false;

    if (waiting && routine.Owner)
        return BeginWait(routine);

    // If the body stopped itself, Owner is already null and this second End only frees the frame.
    End(routine);
    // Waiters go on now, even those that the current pass has already gone by. IsDue still refuses
    // one that has run in this frame.
    for (const auto& weak : std::exchange(routine.Waiters, {}))
    {
        if (const auto waiter = weak.lock(); waiter && IsDue(*waiter))
            Step(*waiter);
    }
}

void RoutineScheduler::BeginWait(RunningRoutine& routine)
{
    const Wait& wait = routine.Body.Current();
    routine.LastFrame = Time::FrameCount();
    // Taken from m_now, since Now() gives the step's time inside a fixed step. At m_now 2.0, a
    // wait of 0.5 is due once m_now reaches 2.5.
    if (const auto* scaled = std::get_if<WaitSeconds>(&wait))
        routine.WakeTime = Time::Get().m_now + scaled->Seconds;
    else if (const auto* real = std::get_if<WaitRealSeconds>(&wait))
        routine.WakeTime = Time::Get().m_unscaledNow + real->Seconds;
    else if (const auto* other = std::get_if<RoutineHandle>(&wait); other && other->IsRunning())
        other->m_routine->Waiters.push_back(routine.weak_from_this());
}

bool RoutineScheduler::IsDue(const RunningRoutine& routine)
{
    if (!routine.Owner || routine.Stepping || routine.LastFrame == Time::FrameCount())
        return false;

    const Wait& wait = routine.Body.Current();
    if (std::holds_alternative<WaitSeconds>(wait))
        return Time::Get().m_now >= routine.WakeTime;
    if (std::holds_alternative<WaitRealSeconds>(wait))
        return Time::Get().m_unscaledNow >= routine.WakeTime;
    if (std::holds_alternative<SceneLoad>(wait))
        return !GetSystem<Scene>().IsLoading();
    if (const auto* other = std::get_if<RoutineHandle>(&wait))
        return !other->IsRunning();
    // False for NextFixedStep, which ResumeAfterFixedStep sees to.
    return std::holds_alternative<NextFrame>(wait);
}

void RoutineScheduler::End(RunningRoutine& routine)
{
    // Clearing Owner here keeps a repeated End from lowering the count twice.
    if (routine.Owner)
        --std::exchange(routine.Owner, nullptr)->m_routineCount;
    // A routine that is stopped in mid-step keeps its frame until that step returns.
    if (!routine.Stepping)
        routine.Body = {};
}

} // namespace Engine
