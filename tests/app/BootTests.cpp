/*
 * Runs the whole game frame by frame through boots, hard resets, quits and pauses. The reset tests
 * take the object count of a first finished boot as their measure, so an object left behind or
 * lost by a later one shows up as a difference. Interruptions are tried at each frame count from 0
 * to 12, which reaches past the ten frames that the progress table lists.
 */
#include "core/layers/Binder.h"
#include "engine/runtime/Screen.h"
#include "support/WholeGameTest.h"
#include "ui/splash/Splash.h"

#include <gmock/gmock.h>

namespace App
{
namespace
{

using testing::ElementsAre;
using testing::MatchesRegex;

class Booting : public WholeGameTest
{
protected:
    AppContext& Context() const { return m_game->GetAppContext(); }
    static int ObjectCount() { return Engine::GetSystem<Engine::Scene>().ObjectCount(); }

    /// The objects are counted in the frame that ends the boot, before the first room adds its own.
    int FinishBootAndCountObjects()
    {
        RunUntil([this] { return Context().IsBooted(); });
        return ObjectCount();
    }
};

TEST_F(Booting, TakesElevenFramesAndAnnouncesEachLayerInTurn)
{
    // Each row is what one more frame must leave behind: the progress, and the one line logged
    // about a context or the boot, or none.
    const struct
    {
        float Progress;
        const char* Logged;
    } frames[] = {
        {0.10f, ""},
        {0.15f, ""},
        {0.15f, "App . Info . AppContext initialized"},
        {0.30f, ""},
        {0.45f, "Network . Info . NetworkContext initialized"},
        {0.60f, "GameLogic . Info . GameLogicContext initialized"},
        {0.75f, "View . Info . ViewContext initialized"},
        {0.95f, ""},
        {1.00f, ""},
        {1.00f, "App . Debug . BootupRoutine completed: [0-9]+ ms"},
    };
    Start();
    EXPECT_EQ(Context().BootProgress(), 0.10f);
    for (int frame = 0; const auto& [progress, logged] : frames)
    {
        SCOPED_TRACE(++frame);
        // Checked before the frame is run, so the boot must not end before the last row's frame.
        EXPECT_FALSE(Context().IsBooted());
        m_logLines.clear();
        RunFrames();
        // Drops all other logging. MatchesRegex must match the whole text, so in a frame with an
        // empty pattern an early announcement fails the test just as a missing one does elsewhere.
        std::erase_if(m_logLines, std::not_fn(testing::Matches(testing::ContainsRegex("Context initialized|Bootup"))));
        EXPECT_THAT(fmt::to_string(fmt::join(m_logLines, "\n")), MatchesRegex(logged));
        EXPECT_EQ(Context().BootProgress(), progress);
        // The player must appear in the very frame that reaches 0.75, and stay from then on.
        EXPECT_EQ(GameLogic::FindLoadedPlayer() != nullptr, progress >= 0.75f);
    }
    EXPECT_TRUE(Context().IsBooted());
}

TEST_F(Booting, TheFrameIs720HighOnEveryScreen)
{
    // With the last two, 720 / height * height falls short of 720 in floats.
    const std::pair<Engine::Vector2Int, int> widths[] = {
        {{2532, 1170}, 1558}, {{1214, 607}, 1440}, {{1100, 1100}, 720}};
    Start();
    for (const auto& [window, width] : widths)
    {
        // The width follows the window's aspect ratio: 2532 * 720 / 1170 is about 1558.2, which is
        // expected as 1558.
        m_host.Size = window;
        RunFrames();
        EXPECT_EQ(Engine::Screen::Height(), 720) << window.y;
        EXPECT_EQ(Engine::Screen::Width(), width) << window.y;
    }
}

TEST_F(Booting, AHundredHardResetsKeepTheSplashAndLeaveNothingBehind)
{
    Start();
    const int objects = FinishBootAndCountObjects();
    const Handle<Splash> splash = Context().GetSplash();
    for (int reset = 0; reset < 100; ++reset)
    {
        // Each strikes a little later in the way into the first room, or in its fight.
        RunFrames(2 * reset);
        // Taken before the reset, so that the check at the end of the round can tell that the old
        // root is gone and was not carried over.
        const Handle<Transform> oldRoot = Binder::PersistentObjectRootTm;
        Context().HardReset();
        EXPECT_TRUE(splash->IsVisible());
        // Asserts rather than expects, since one leaked object would make all the following rounds
        // fail as well.
        ASSERT_EQ(FinishBootAndCountObjects(), objects) << reset;
        ASSERT_THAT(TakeErrors(), ElementsAre()) << reset;
        EXPECT_FALSE(oldRoot);
    }
    EXPECT_EQ(splash, Context().GetSplash());
    // The splash covers the way into the first room too, so it is expected to be hidden only after
    // things have settled.
    Settle();
    EXPECT_FALSE(splash->IsVisible());
}

TEST_F(Booting, AHardResetMayInterruptAnyFrameOfTheBootOrOfAnotherReset)
{
    Start();
    const int objects = FinishBootAndCountObjects();
    for (int frames = 0; frames <= 12; ++frames)
    {
        SCOPED_TRACE(frames);
        // Cuts in after the given number of frames, then lets the boot that follows finish and
        // returns its object count.
        const auto interrupt = [&]
        {
            RunFrames(frames);
            Context().HardReset();
            return FinishBootAndCountObjects();
        };
        // The first interruption hits a boot that came from a start, the second one that came from
        // a hard reset.
        Start();
        EXPECT_EQ(interrupt(), objects);
        Context().HardReset();
        EXPECT_EQ(interrupt(), objects);
        EXPECT_THAT(TakeErrors(), ElementsAre());
    }
}

TEST_F(Booting, QuittingAtAnyFrameOfAResetIsCleanAndKeepsTheProfile)
{
    Start();
    FinishBootAndCountObjects();
    m_game->GetRuntime().NotifyQuit();
    // The id of the first run, which each later start has to come up with again.
    const std::optional<Guid> player = Context().PlayerId();
    for (int frames = 0; frames <= 12; ++frames)
    {
        Start();
        FinishBootAndCountObjects();
        ASSERT_EQ(Context().PlayerId(), player) << frames;
        Context().HardReset();
        // From 0 frames, right after the reset was asked for, to 12, when the new boot should be
        // over.
        RunFrames(frames);
        m_game->GetRuntime().NotifyPause(true);
        m_game->GetRuntime().NotifyQuit();
    }
}

TEST_F(Booting, AResumeRestartsTheGameOnlyAfterMoreThanTheThreshold)
{
    // A threshold of 0 turns the restart off however long the pause. With 60, a pause of exactly
    // 60 seconds is not enough, but 61 is. The restarting case has to stay last, as it leaves the
    // game unbooted.
    const struct
    {
        int Threshold;
        int Pause;
        bool Restarts;
    } cases[] = {{0, 100'000, false}, {60, 60, false}, {60, 61, true}};
    Boot();
    for (const auto& [threshold, pause, restarts] : cases)
    {
        Config::ConfigApp::HardResetThresholdSeconds = threshold;
        m_game->GetRuntime().NotifyPause(true);
        // Only the wall clock moves; no frame is run between pause and resume.
        m_host.WallSeconds += pause;
        m_game->GetRuntime().NotifyPause(false);
        EXPECT_EQ(!Context().IsBooted(), restarts) << pause;
    }
}

} // namespace
} // namespace App
