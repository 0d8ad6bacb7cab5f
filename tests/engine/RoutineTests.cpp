/*
 * Checks when coroutine routines run, wait, nest and stop. StartRoutine runs the first step at
 * once, and each later step belongs to a frame, which the tests advance by hand. The routines
 * below add to m_steps as they pass certain points, so the total tells how far they came.
 */
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace Engine
{
namespace
{

class Runner : public Component
{
};

class RoutineTest : public EngineTest
{
protected:
    RoutineTest() { m_host.FrameSeconds = 0.125; }

    Routine WaitFor(Wait wait)
    {
        co_yield wait;
        ++m_steps;
    }

    Routine EndAtOnce()
    {
        ++m_steps;
        co_return;
    }

    // The count goes up on being resumed, not on starting, so it equals the frames lived through.
    Routine CountForever()
    {
        for (;; ++m_steps)
            co_yield NextFrame{};
    }

    Routine AfterAFrame(std::function<void()> act)
    {
        // Lives in the coroutine's own frame and is too long for the string's inner buffer. If act
        // destroyed that frame, reading the size afterwards would touch freed memory.
        const std::string onTheFrame(100, 'x');
        co_yield NextFrame{};
        act();
        m_steps += static_cast<int>(onTheFrame.size());
        co_yield NextFrame{};
        ++m_steps;
    }

    Routine Nest(Routine inner)
    {
        co_yield EndAtOnce();
        co_yield std::move(inner);
        ++m_steps;
    }

    // Gives up after 100 frames, so a routine that never ends fails the test instead of hanging
    // it.
    int FramesUntilDone(const RoutineHandle& handle)
    {
        int frames = 0;
        for (; handle.IsRunning() && frames < 100; ++frames)
            RunFrames();
        return frames;
    }

    Runner& m_runner = CreateObject("Runner").AddComponent<Runner>();
    int m_steps = 0;
};

TEST_F(RoutineTest, OneThatEndsInItsFirstStepLeavesAnEmptyHandle)
{
    // The routine is over before StartRoutine returns, so there is nothing left to hold.
    EXPECT_FALSE(m_runner.StartRoutine(EndAtOnce()));
    EXPECT_EQ(m_steps, 1);
}

TEST_F(RoutineTest, EachWaitTakesItsTime)
{
    // Half speed makes a frame of 0.125 worth 0.0625 of game time. A fixed step of 0.25 then takes
    // 4 frames and 0.5 seconds take 8, while 0.5 real seconds still take 4.
    Time::SetScale(0.5f);
    Time::SetFixedDelta(0.25f);
    const auto framesFor = [&](Wait wait) { return FramesUntilDone(m_runner.StartRoutine(WaitFor(std::move(wait)))); };
    EXPECT_EQ(framesFor(NextFixedStep{}), 4);
    EXPECT_EQ(framesFor(NextFrame{}), 1);
    EXPECT_EQ(framesFor(RoutineHandle()), 1);
    EXPECT_EQ(framesFor(WaitSeconds{0.5f}), 8);
    EXPECT_EQ(framesFor(WaitRealSeconds{0.5f}), 4);
    // Waiting for another routine takes as long as that routine and no frame more.
    EXPECT_EQ(framesFor(m_runner.StartRoutine(WaitFor(WaitRealSeconds{0.5f}))), 4);
    // Keeps the runner alive through the scene load that it waits for.
    m_runner.Owner().MarkPersistent();
    EXPECT_EQ(framesFor(GetSystem<Scene>().LoadEmptyAsync()), 1);
}

TEST_F(RoutineTest, NestingAddsNoFrameAndPassesExceptionsUp)
{
    EXPECT_EQ(FramesUntilDone(m_runner.StartRoutine(Nest(WaitFor(WaitRealSeconds{0.25f})))), 2);
    // One step each from EndAtOnce, the inner routine and Nest itself.
    EXPECT_EQ(m_steps, 3);

    m_steps = 0;
    FramesUntilDone(m_runner.StartRoutine(Nest(AfterAFrame([] { throw std::runtime_error("inner"); }))));
    // Only EndAtOnce counted: the exception skips the rest of the inner routine and of Nest, and
    // is logged once.
    EXPECT_EQ(m_steps, 1);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"inner"});
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesButDisablingDoesNot)
{
    m_runner.StartRoutine(CountForever());
    m_runner.SetEnabled(false);
    RunFrames(2);
    m_runner.Owner().SetActive(false);
    EXPECT_FALSE(m_runner.StartRoutine(EndAtOnce()));
    m_runner.Owner().SetActive(true);
    RunFrames(2);
    // Two frames ran while the component was disabled. Nothing was added by the start on an
    // inactive object, nor after reactivation, which does not revive stopped routines.
    EXPECT_EQ(m_steps, 2);
}

TEST_F(RoutineTest, OneThatStopsItselfFinishesItsStepAndNoMore)
{
    RoutineHandle handle;
    const std::function<void()> ways[] = {
        [&] { m_runner.StopRoutine(handle); },
        [&] { m_runner.StopAllRoutines(); },
        [&] { DestroyImmediate(m_runner.Owner()); },
    };
    for (const auto& stop : ways)
    {
        m_steps = 0;
        // The handle is filled in before act runs, because the routine waits a frame first.
        handle = m_runner.StartRoutine(AfterAFrame(stop));
        RunFrames(3);
        // 100 means that the step was finished after the stop; 101 would mean that the routine was
        // resumed once more.
        EXPECT_EQ(m_steps, 100);
    }
}

} // namespace
} // namespace Engine
