#pragma once

#include "core/Prelude.h"

namespace GameLogic
{

/// Something that the CommandProcessor can run.
class IGameplayCommand
{
public:
    virtual ~IGameplayCommand() = default;

    /// The command must outlive its routine.
    virtual Routine ExecuteRoutine() = 0;
};

} // namespace GameLogic
