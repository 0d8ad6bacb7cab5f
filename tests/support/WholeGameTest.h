/*
 * Runs the real game on a headless host, frame by frame, with its data in a temporary folder.
 * Start() makes the game and Boot() carries it on to a settled main screen; the remaining helpers
 * inject input or run frames and then wait for things to come to rest. Logged messages are
 * collected on the way and judged at the end.
 */
#pragma once

#include "app/AppContext.h"
#include "app/Game.h"
#include "campaign/GameState.h"
#include "campaign/profile/Player.h"
#include "content/economy/ConfigTutorials.h"
#include "core/storage/PlayerPreferences.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/runtime/HeadlessHost.h"
#include "engine/runtime/Log.h"
#include "menus/frame/MenuSystem.h"
#include "presentation/flow/TransitionSystem.h"
#include "support/TemporaryFolder.h"
#include "ui/layer/Binder.h"

#include <gtest/gtest.h>

/// The real game without a window. An error that is logged and not taken with TakeErrors() fails the test.
class WholeGameTest : public testing::Test
{
protected:
    enum class Profile
    {
        New,
        /// Has been through every tutorial.
        Trained,
    };

    // The game goes first, so that errors logged while it shuts down still count.
    void TearDown() override
    {
        m_game.reset();
        EXPECT_EQ(m_errors, std::vector<std::string>{}) << "errors were logged";
    }

    /// Makes the game, with the terms accepted, and runs no frame. The editor comes with the development flavour.
    void Start(bool editor = false)
    {
        // A second start in the same test makes a new game on the same folder and host, so what
        // the first one stored is there to be loaded.
        m_game.reset();
        m_game.emplace(m_host,
                       App::GameOptions{.Flavour = editor ? Config::BuildType::Development : Config::BuildType::Release,
                                        .Runtime = {.DataFolder = m_folder.Path(), .Editor = editor}});
        // Listens from here on; what the game logs while it is constructed does not reach the
        // lists.
        Engine::GetSystem<Engine::Log>().MessageLogged.Add(this, &WholeGameTest::OnMessageLogged);
        App::PlayerPreferences::SetBool(App::PlayerPreferencesBoolKey::TosAndPpAccepted, true);
    }

    /// Runs until the splash has faded.
    void Boot(Profile profile = Profile::Trained, bool editor = false)
    {
        Start(editor);
        // Stops as soon as the player is loaded. The tutorials are thus marked as completed before
        // the boot is waited for, not after it.
        RunUntil(GameLogic::FindLoadedPlayer);
        if (profile == Profile::Trained)
        {
            GameLogic::Tutorials& tutorials = GameLogic::LoadedPlayer().Tutorials;
            for (const std::string_view id : Config::ConfigTutorials::AllTutorials)
                tutorials.CompletedTutorials.Add(std::string(id));
            tutorials.CharacterMenuUnlocked = tutorials.ItemUpgradingUnlocked = true;
        }
        RunUntil([this] { return m_game->GetAppContext().IsBooted(); });
        Settle();
    }

    void RunFrames(int count = 1) { m_game->GetRuntime().RunFrames(count); }
    // Rounds up to whole frames: 0.05 seconds at 0.02 a frame is 2.5, and runs 3.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds / m_host.FrameSeconds))); }

    /// Throws when a minute of the game's time is not enough.
    void RunUntil(const std::function<bool()>& done)
    {
        // Asks before the first frame, so a condition that already holds costs none. The minute is
        // counted in frame lengths, not by the clock.
        for (double seconds = 0.0; !done(); seconds += m_host.FrameSeconds)
        {
            if (seconds > 60.0)
                throw std::runtime_error("The game never got there.");
            RunFrames();
        }
    }

    /// Until neither a transition nor a change of menus is under way.
    void Settle()
    {
        RunUntil([] { return !View::Binder::TransitionSystem->InTransition() && !Menus().InTransition(); });
    }

    static View::MenuSystem& Menus() { return *View::Binder::MenuSystem; }

    void Tap(Vector2 at)
    {
        // Press and release both go in before a frame is run, so the game has to cope with a whole
        // tap arriving at once.
        Engine::Input::InjectMouseMove(at);
        Engine::Input::InjectMouseButton(true);
        Engine::Input::InjectMouseButton(false);
        RunFrames(2);
        Settle();
    }

    // Aims at the middle of the target, so whatever covers that point gets the tap instead.
    void Tap(SceneObject& target) { Tap(Engine::ScreenRectOf(Engine::RectTransform::Of(target)).Center()); }

    void Stroke(Engine::Key key)
    {
        Engine::Input::InjectKey(key, true);
        Engine::Input::InjectKey(key, false);
        RunFrames(2);
        Settle();
    }

    // Hands the errors over and leaves the list empty, so that expected ones do not fail TearDown.
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

    TemporaryFolder m_folder;
    Engine::HeadlessHost m_host;
    std::vector<std::string> m_logLines;
    std::vector<std::string> m_errors;
    // Declared last and so destroyed first, while the host, the folder and the lists it works with
    // still exist.
    std::optional<App::Game> m_game;

private:
    void OnMessageLogged(Engine::LogSeverity severity, const std::string& text)
    {
        m_logLines.push_back(text);
        // Relies on the severities being in rising order, so anything graver than an error counts
        // as well.
        if (severity >= Engine::LogSeverity::Error)
            m_errors.push_back(text);
    }
};
