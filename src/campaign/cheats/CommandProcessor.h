#pragma once

#include "campaign/cheats/IGameplayCommand.h"
#include "core/layers/IRoutineExecutor.h"

#include <memory>

namespace GameLogic
{

/// Runs the commands of the cheat console.
class CommandProcessor
{
public:
    explicit CommandProcessor(App::IRoutineExecutor& executor) : m_executor(executor) {}

    /// Without a delay, the command's first step runs inside this call.
    RoutineHandle Execute(std::unique_ptr<IGameplayCommand> command, float delaySeconds = 0.0f);

    /// Each frame of the delay counts as one fixed step, however long it took.
    static Routine ExecuteRoutine(std::unique_ptr<IGameplayCommand> command, float delaySeconds);

    /// Runs the command to its end at once, skipping its waits.
    static void ExecuteImmediate(IGameplayCommand& command);

private:
    App::IRoutineExecutor& m_executor;
};

} // namespace GameLogic
