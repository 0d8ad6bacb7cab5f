#include "app/AppContext.h"
#include "app/Game.h"
#include "content/ConfigGameplay.h"
#include "content/RuntimeDebugParameters.h"
#include "engine/runtime/HeadlessHost.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{

TEST(VideoCapture, ItsStoredFightReachesThatRunAndNoOther)
{
    for (const bool capture : {true, false})
    {
        const TemporaryFolder folder;
        Engine::HeadlessHost host;
        App::Game game(host, {.Flavour = Config::BuildType::Development,
                              .Runtime = {.DataFolder = folder.Path(), .Editor = true},
                              .VideoCapture = capture});
        game.GetRuntime().RunFrames(10);

        const App::RuntimeDebugParameters* parameters = Config::ConfigGameplay::RuntimeDebugParameters();
        EXPECT_EQ(parameters && parameters->Waves.at(0).EnemyCount == 20, capture);
        EXPECT_EQ(Config::ConfigApp::CheatSkipAllTutorials, capture);
        EXPECT_GT(game.GetAppContext().BootProgress(), 0.5f);
    }
}

} // namespace
