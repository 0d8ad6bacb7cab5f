#pragma once

#include "engine/routines/Routine.h"
#include "engine/runtime/System.h"

#include <cstdint>
#include <vector>

namespace Engine
{

class Component;

/// A started routine and what it is waiting for.
struct RunningRoutine : std::enable_shared_from_this<RunningRoutine>
{
    Routine Body;
    /// Null once the routine is over or stopped.
    Component* Owner = nullptr;
    bool Stepping = false;
    std::int64_t LastFrame = 0;
    /// When a timed wait ends, on that wait's clock.
    double WakeTime = 0.0;
    /// Routines that yielded this one's handle; they go on in the frame in which it ends.
    std::vector<std::weak_ptr<RunningRoutine>> Waiters;
};

/// Resumes the components' routines, in the order they were started.
class RoutineScheduler final : public System
{
public:
    RoutineHandle Start(Component& owner, Routine body);
    void Stop(const RoutineHandle& handle);
    void StopAll(Component& owner);

    void ResumeAfterFixedStep();
    void ResumeAfterUpdate();

private:
    void Step(RunningRoutine& routine);
    static void BeginWait(RunningRoutine& routine);
    static bool IsDue(const RunningRoutine& routine);
    static void End(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> m_routines;
};

} // namespace Engine
