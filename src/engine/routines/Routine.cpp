/*
 * Runs a coroutine from one wait to the next. The yield_value overloads leave a wait or a nested
 * routine in the promise; Step drives the innermost routine first, and Current reports its wait.
 * Failure carries an exception from a nested routine into the one that yielded it, or out of Step.
 */
#include "engine/routines/Routine.h"

namespace Engine
{

Routine& Routine::operator=(Routine&& other) noexcept
{
    Routine replaced(std::move(other));
    // The old frame dies with the local on return, after m_frame has let go of it. Self-assignment
    // gets its own frame back.
    std::swap(m_frame, replaced.m_frame);
    return *this;
}

Routine::~Routine()
{
    if (m_frame)
        m_frame.destroy();
}

bool Routine::Step()
{
    if (IsDone())
        return false;
    promise_type& promise = m_frame.promise();
    do
    {
        try
        {
            // False at once for an empty Nested, so a routine without one goes straight to
            // resume().
            if (promise.Nested.Step())
                return true;
        }
        catch (...)
        {
            promise.Failure = std::current_exception();
        }
        promise.Nested = {};
        promise.YieldedNested = false;
        m_frame.resume();
    } while (promise.YieldedNested);

    if (promise.Failure)
        std::rethrow_exception(std::exchange(promise.Failure, nullptr));
    return !m_frame.done();
}

const Wait& Routine::Current() const
{
    static const Wait nothing;
    if (IsDone())
        return nothing;
    const promise_type& promise = m_frame.promise();
    return promise.Nested.IsDone() ? promise.Waiting : promise.Nested.Current();
}

std::suspend_always Routine::promise_type::yield_value(const Wait& wait)
{
    Waiting = wait;
    return {};
}

Routine::promise_type::NestedAwaiter Routine::promise_type::yield_value(Routine&& nested)
{
    Nested = std::move(nested);
    YieldedNested = true;
    return {{}, this};
}

void Routine::promise_type::NestedAwaiter::await_resume() const
{
    if (Outer->Failure)
        std::rethrow_exception(std::exchange(Outer->Failure, nullptr));
}

} // namespace Engine
