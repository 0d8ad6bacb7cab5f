#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

namespace Engine
{

struct RunningRoutine;

/// Refers to a routine that was started on a component. It tests true from the start until its holder resets it,
/// so it can serve as an "is busy" flag; IsRunning() tells whether the routine is in fact still going.
class RoutineHandle
{
public:
    RoutineHandle() = default;

    explicit operator bool() const { return m_routine != nullptr; }
    bool IsRunning() const;
    void Reset() { m_routine.reset(); }

    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::shared_ptr<RunningRoutine> routine) : m_routine(std::move(routine)) {}

    std::shared_ptr<RunningRoutine> m_routine;
};

struct NextFrame
{
};

/// Resumes after the next fixed step's FixedUpdate calls.
struct NextFixedStep
{
};

/// Scaled time. Always waits at least one frame.
struct WaitSeconds
{
    float Seconds = 0.0f;
};

struct WaitRealSeconds
{
    float Seconds = 0.0f;
};

/// What Scene::LoadEmptyAsync returns; waits until no load is pending.
struct SceneLoad
{
};

/// What a routine can yield. A handle waits until that routine is over; an empty one waits a frame.
using Wait = std::variant<NextFrame, NextFixedStep, WaitSeconds, WaitRealSeconds, SceneLoad, RoutineHandle>;

/// Work that spans frames. It does nothing until it is started on a component or stepped by hand.
///
///     Routine Door::Open(float seconds)
///     {
///         co_yield WaitSeconds{seconds};
///         co_yield Swing();   // another routine runs in place, and adds no frame of its own
///     }
///
/// Take parameters by value, and never make a capturing lambda a routine. g++ 12 frees some temporaries of a
/// `co_yield` expression twice (aggregates with non-trivial members, lambdas with such captures, results of `?:`):
/// give those a name first.
class [[nodiscard]] Routine
{
public:
    struct promise_type;

    /// A routine that is already over.
    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs to the next wait, whatever the last one was. False once the routine is over; rethrows what ends it.
    bool Step();

    /// What the last step yielded; yield it on to wait as the routine would have.
    const Wait& Current() const;

    bool IsDone() const { return !m_frame || m_frame.done(); }

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

struct Routine::promise_type
{
    /// Hands what ended a nested routine to the routine that yielded it.
    struct NestedAwaiter : std::suspend_always
    {
        promise_type* Outer;
        void await_resume() const;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }

    std::suspend_always yield_value(const Wait& wait);
    NestedAwaiter yield_value(Routine&& nested);

    Wait Waiting;
    Routine Nested;
    bool YieldedNested = false;
    std::exception_ptr Failure;
};

} // namespace Engine
