#pragma once

#include "core/Prelude.h"

#include <exception>
#include <functional>

namespace App::RoutineExtensions
{

/// Gets what ended the routine, or null when it ran to its end.
using Completion = std::function<void(std::exception_ptr)>;

/// Runs the routine as it would run by itself, then calls `done` once.
Routine RunThrowingIterator(Routine routine, Completion done);

RoutineHandle StartThrowingRoutine(Component& owner, Routine routine, Completion done);

} // namespace App::RoutineExtensions
