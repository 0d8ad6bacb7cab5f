#pragma once

#include "core/Prelude.h"

namespace App
{

/// Runs routines for those who are not components themselves.
class IRoutineExecutor
{
public:
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
    virtual void StopAllRoutines() = 0;

protected:
    ~IRoutineExecutor() = default;
};

} // namespace App
