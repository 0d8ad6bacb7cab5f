/*
 * Runs a command either as a routine spread over frames or in one go.
 */
#include "campaign/cheats/CommandProcessor.h"

#include "core/time/Timer.h"

namespace GameLogic
{

RoutineHandle CommandProcessor::Execute(std::unique_ptr<IGameplayCommand> command, float delaySeconds)
{
    return m_executor.StartRoutine(ExecuteRoutine(std::move(command), delaySeconds));
}

// The routine owns the command, which therefore lives until its last step.
Routine CommandProcessor::ExecuteRoutine(std::unique_ptr<IGameplayCommand> command, float delaySeconds)
{
    for (App::Timer delay(delaySeconds); delay.HasTimeLeft(); delay.Tick(Engine::Time::FixedDelta()))
        co_yield NextFrame{};
    co_yield command->ExecuteRoutine();
}

void CommandProcessor::ExecuteImmediate(IGameplayCommand& command)
{
    Routine routine = command.ExecuteRoutine();
    // Nothing else runs between steps, so a command must not wait for a change that only a later
    // frame brings.
    while (routine.Step())
        continue;
}

} // namespace GameLogic
