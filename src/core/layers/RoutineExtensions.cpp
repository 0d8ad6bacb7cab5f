/*
 * Wraps a routine in another one that catches its exception and hands the outcome to a callback.
 */
#include "core/layers/RoutineExtensions.h"

namespace App::RoutineExtensions
{

Routine RunThrowingIterator(Routine routine, Completion done)
{
    std::exception_ptr failure;
    try
    {
        co_yield std::move(routine);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // Called outside the try block, so an exception from the callback itself is not caught and
    // cannot trigger a second call.
    done(failure);
}

RoutineHandle StartThrowingRoutine(Component& owner, Routine routine, Completion done)
{
    return owner.StartRoutine(RunThrowingIterator(std::move(routine), std::move(done)));
}

} // namespace App::RoutineExtensions
