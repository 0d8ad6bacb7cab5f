/*
 * Drives the transform animation runner frame by frame and compares the exact path along x and the
 * order of callbacks. MoveTo builds a task that logs to m_events, the runner queues it, and Play
 * steps frames until the queue is empty. Many tests change the queue or the task from inside a
 * callback, when the runner is in the middle of using both.
 */
#include "core/tweening/TransformAnimation.h"
#include "support/AppServicesTest.h"

#include <gmock/gmock.h>

namespace App
{
namespace
{

using Task = TransformAnimation::Task;
using testing::ElementsAre;
using testing::HasSubstr;

class Tween : public AppServicesTest
{
protected:
    // An eighth is exact in binary, so the positions can be compared without a tolerance.
    static constexpr float Frame = 0.125f;

    Tween() { m_host.FrameSeconds = Frame; }

    /// Moves along x, and notes its callbacks in m_events.
    Task MoveTo(float x, float duration, float delay = 0.0f)
    {
        const auto task = std::make_shared<TransformAnimationTask>(m_transform, duration, delay);
        task->Translate({x, 0, 0}, true, Easing::Function::LINEAR);
        task->StartCallback = [this, x](auto&) { m_events += fmt::format("start{} ", x); };
        task->EndCallback = [this, x](auto&) { m_events += fmt::format("end{} ", x); };
        task->CancelCallback = [this, x](int) { m_events += fmt::format("cancel{} ", x); };
        return task;
    }

    /// The x after each frame, until the runner is idle.
    std::vector<float> Play()
    {
        std::vector<float> path;
        // The cap ends the test if a task never finishes.
        while (m_runner.HasTasks() && path.size() < 100)
        {
            RunFrames();
            path.push_back(m_transform.LocalPosition().x);
        }
        return path;
    }

    // Moves from 0 to 8 in two frames. IN_QUAD is at a quarter after the first, so a first
    // position of 2 shows that the easing was used.
    std::vector<float> PlayAlong(Curve* curve)
    {
        m_transform.SetLocalPosition({});
        const auto task = std::make_shared<TransformAnimationTask>(m_transform, curve, 2 * Frame);
        task->Translate({8, 0, 0}, true, Easing::Function::IN_QUAD);
        m_runner.AddTask(task);
        return Play();
    }

    std::string m_events;
    Transform& m_transform = Engine::CreateObject("Mover").GetTransform();
    TransformAnimation& m_runner = m_transform.Owner().AddComponent<TransformAnimation>();
};

TEST_F(Tween, TasksRunInTurnEachFromWhereTheLastEnded)
{
    m_runner.AddTask(MoveTo(4, 2 * Frame));
    // Stopped while still waiting, it is cancelled at once and never starts, so the next task goes
    // from 4 and not from 9.
    m_runner.StopTask(m_runner.AddTask(MoveTo(9, Frame)));
    m_runner.AddTask(MoveTo(2, 2 * Frame));
    EXPECT_THAT(Play(), ElementsAre(2, 4, 3, 2));
    EXPECT_EQ(m_events, "cancel9 start4 end4 start2 end2 ");
}

TEST_F(Tween, TheFrameThatEndsADelayCountsWholePlusWhatWasLeftOver)
{
    m_runner.AddTask(MoveTo(4, 4 * Frame, 2.5f * Frame));
    // At one unit a frame, the third frame uses half of itself to finish the delay and then counts
    // 1 + 0.5. The last step would reach 4.5 and is held at the target.
    EXPECT_THAT(Play(), ElementsAre(0, 0, 1.5f, 2.5f, 3.5f, 4));
}

TEST_F(Tween, ADelayedTaskOfNoLengthWaitsAndThenReachesItsTarget)
{
    m_runner.AddTask(MoveTo(4, 0.0f, 2.5f * Frame));
    EXPECT_THAT(Play(), ElementsAre(0, 0, 4));
    // A task without length reports its end but no start.
    EXPECT_EQ(m_events, "end4 ");
}

TEST_F(Tween, AStartCallbackMayReplaceItsTaskOnItsLastFrame)
{
    Task first = MoveTo(1, Frame);
    // The true makes the new task replace the running one, which is cancelled but still writes its
    // position for this frame. That is why the path reads 1 and then 2.
    first->StartCallback = [this](TransformAnimation& runner) { runner.AddTask(MoveTo(2, Frame), true); };
    // Moved in, so the test holds no reference that would keep the task alive while its own
    // callback replaces it.
    m_runner.AddTask(std::move(first));
    EXPECT_THAT(Play(), ElementsAre(1, 2));
    EXPECT_EQ(m_events, "cancel1 start2 end2 ");
}

TEST_F(Tween, ACancelCallbackMayStopAndAddTasks)
{
    Task first = MoveTo(1, Frame);
    first->CancelCallback = [this](int id)
    {
        // Stopping the task that is being cancelled must not call this callback again.
        m_runner.StopTask(id);
        // Ids count up by one, so this is the third task. It is cancelled here, before StopAll
        // gets to the second, and must not be cancelled twice.
        m_runner.StopTask(id + 2);
        // Added while StopAll is at work, this task is meant to survive it.
        m_runner.AddTask(MoveTo(4, Frame));
    };
    m_runner.AddTask(std::move(first));
    m_runner.AddTask(MoveTo(2, Frame));
    m_runner.AddTask(MoveTo(3, Frame));
    m_runner.StopAll();
    EXPECT_THAT(Play(), ElementsAre(4));
    EXPECT_EQ(m_events, "cancel3 cancel2 start4 end4 ");
}

TEST_F(Tween, AnEndCallbackMayQueueItsOwnTaskAgain)
{
    const Task task = MoveTo(4, 2 * Frame);
    int repeats = 1;
    task->EndCallback = [&](TransformAnimation& runner)
    {
        // A finished task has to be reset before it takes a new target. It then leads back to the
        // origin, and repeats lets it be queued once only.
        task->Reset();
        task->Translate({}, true, Easing::Function::LINEAR);
        if (repeats-- > 0)
            runner.AddTask(task, true);
    };
    m_runner.AddTask(task);
    EXPECT_THAT(Play(), ElementsAre(2, 4, 2, 0));
}

TEST_F(Tween, ACallbackOutlivesBeingReplacedByItself)
{
    const Task task = MoveTo(4, Frame);
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> watcher = captured;
    // The move leaves the callback as sole owner of the integer, so watcher expires exactly when
    // the callback is destroyed.
    task->EndCallback = [&, captured = std::move(captured)](TransformAnimation&)
    {
        task->EndCallback = nullptr;
        // The task has just dropped its callback, yet the captures must last until the call
        // returns.
        EXPECT_FALSE(watcher.expired());
    };
    m_runner.AddTask(task);
    Play();
    EXPECT_TRUE(watcher.expired());
}

TEST_F(Tween, PausingHoldsAndDisablingCancelsAndUnpauses)
{
    m_runner.AddTask(MoveTo(4, Frame));
    m_runner.Pause();
    RunFrames(3);
    m_runner.SetEnabled(false);
    m_runner.SetEnabled(true);
    // No call resumes the runner; that this task runs shows that disabling lifted the pause.
    m_runner.AddTask(MoveTo(2, Frame));
    EXPECT_THAT(Play(), ElementsAre(2));
    EXPECT_EQ(m_events, "cancel4 start2 end2 ");
}

TEST_F(Tween, ARunningTaskRefusesChangesAndLeavesMaskedAxesAlone)
{
    const Task task = MoveTo(4, 2 * Frame);
    task->SetTranslationAxises(true, false, true);
    m_runner.AddTask(task);
    RunFrames();
    task->Translate({9, 9, 9}, true, Easing::Function::LINEAR);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot modify task")));

    // Interferes half way. The end at x = 4 shows that x is worked out from the start position
    // rather than added up, and y = 7 that a masked axis is not written.
    m_transform.SetLocalPosition({0, 7, 0});
    Play();
    EXPECT_EQ(m_transform.LocalPosition(), Vector3(4, 7, 0));
}

TEST_F(Tween, ACurveIsPinnedAndReplacesTheEasingUnlessItIsMissingOrKeyless)
{
    // Its times 1 to 3 and values 5 to 9 are mapped onto the whole move, so half the time gives 4
    // and the end gives 8.
    Curve curve = Curve::EaseInOut(1, 5, 3, 9);
    EXPECT_THAT(PlayAlong(&curve), ElementsAre(4, 8));

    Curve keyless;
    EXPECT_THAT(PlayAlong(nullptr), ElementsAre(2, 8));
    EXPECT_THAT(PlayAlong(&keyless), ElementsAre(2, 8));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Animation was null!"), HasSubstr("less than two keyframes")));
}

} // namespace
} // namespace App
