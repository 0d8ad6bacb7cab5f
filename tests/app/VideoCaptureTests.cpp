/*
 * Starts the development game with video capture and checks that the stored fight is used, that
 * the game enters it without input, and that its settings stay out of a following run. The folder
 * and the host are declared before the game because they must outlive it.
 */
#include "app/AppContext.h"
#include "app/Game.h"
#include "content/ConfigGameplay.h"
#include "content/RuntimeDebugParameters.h"
#include "engine/runtime/HeadlessHost.h"
#include "engine/runtime/Log.h"
#include "gameplay/room/ActiveGameplay.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{

TEST(VideoCapture, ItsStoredFightReachesThatRunAndNoOther)
{
    // The capturing run comes first, in the same process: the config is static, so settings left
    // behind would show up in the second run.
    for (const bool capture : {true, false})
    {
        const TemporaryFolder folder;
        Engine::HeadlessHost host;
        App::Game game(host, {.Flavour = Config::BuildType::Development,
                              .Runtime = {.DataFolder = folder.Path(), .Editor = true},
                              .VideoCapture = capture});
        game.GetRuntime().RunFrames(10);

        // This may be null without capture; the comparison below then yields false, as expected.
        const App::RuntimeDebugParameters* parameters = Config::ConfigGameplay::RuntimeDebugParameters();
        EXPECT_EQ(parameters && parameters->Waves.at(0).EnemyCount == 20, capture);
        EXPECT_EQ(Config::ConfigApp::CheatSkipAllTutorials, capture);
        EXPECT_GT(game.GetAppContext().BootProgress(), 0.5f);
    }
}

TEST(VideoCapture, GoesStraightIntoItsFight)
{
    const TemporaryFolder folder;
    // The terms are accepted in advance, since nothing taps here and the boot would wait for them.
    folder.Write("preferences.json", R"({"bool_TosAndPpAccepted": 1})");
    Engine::HeadlessHost host;
    App::Game game(host, {.Flavour = Config::BuildType::Development,
                          .Runtime = {.DataFolder = folder.Path(), .Editor = true},
                          .VideoCapture = true});
    game.GetRuntime().RunFrames(400);

    const GameLogic::ActiveGameplay* room = GameLogic::FindActiveGameplay();
    ASSERT_NE(room, nullptr);
    EXPECT_GT(room->CountAliveCharacters(Config::ConfigGameplay::EnemyTeam, false), 0);
    EXPECT_EQ(Engine::GetSystem<Engine::Log>().ErrorCount(), 0);
}

} // namespace
