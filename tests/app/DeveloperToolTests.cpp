/*
 * Drives the developer tools of a booted game from outside: the cheat buttons on the main menu and
 * the commands of the text console. The third argument-free boot leaves the cheat row hidden,
 * while booting with true as second argument makes it usable. Each test then taps or types as a
 * player would and reads the result from the loaded player, the room or the menu on top. Later
 * steps in a test build on the state left by earlier ones, so their order matters.
 */
#include "content/ConfigGameplay.h"
#include "content/stages/ConfigCampaign.h"
#include "core/layers/Binder.h"
#include "menus/frame/MenuContentResources.h"
#include "menus/screens/MainMenuContent.h"
#include "support/GameFlowTest.h"
#include "ui/splash/Splash.h"

#include <gmock/gmock.h>

namespace View
{
namespace
{

using GameLogic::LoadedPlayer;
using GameLogic::ResourceType;

class DeveloperTools : public GameFlowTest
{
protected:
    // The row can be looked up while it is hidden, which the first test needs to check that it is
    // inactive.
    static SceneObject& CheatRow()
    {
        return *Binder::MenuContentResources->GetContent<MainMenuContent>(MenuContentType::MainMenuContent)
                    .CheatButtonRoot;
    }

    static SceneObject& Cheat(std::string_view name) { return CheatRow().GetTransform().FindDescendant(name)->Owner(); }

    static bool IsCampaignCompleted()
    {
        return LoadedPlayer().Campaign.HighestEpisodeCompleted == Config::ConfigCampaign::GetMaxEpisodeNumber();
    }
};

TEST_F(DeveloperTools, TheCheatRowWorksAndIsNotShipped)
{
    Boot();
    EXPECT_FALSE(CheatRow().IsActiveInHierarchy());

    Boot(Profile::Trained, true);
    Tap(Cheat("UnlockAll"));
    EXPECT_TRUE(IsCampaignCompleted());
    // The button flips the setting, so the first tap must turn it on and the second must turn it
    // off again.
    for (const bool shown : {true, false})
    {
        Tap(Cheat("Debug"));
        EXPECT_EQ(Config::ConfigGameplay::ShowDebugInfo(), shown);
    }
    Tap(Cheat("TestError"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("test error")));
}

TEST_F(DeveloperTools, TheMainMenusResetStartsOverFromTheTerms)
{
    Boot(Profile::Trained, true);
    // The save must exist before the reset, or its absence afterwards would prove nothing. Pausing
    // and resuming comes first, and the assertion makes sure of the file.
    m_game->GetRuntime().NotifyPause(true);
    m_game->GetRuntime().NotifyPause(false);
    ASSERT_TRUE(m_folder.Holds("save/player_0.json"));

    Engine::Input::InjectMouseMove(Engine::ScreenRectOf(Engine::RectTransform::Of(Cheat("Reset"))).Center());
    Engine::Input::InjectMouseButton(true);
    Engine::Input::InjectMouseButton(false);
    RunSeconds(2.0);
    App::Splash& splash = *m_game->GetAppContext().GetSplash();
    ASSERT_TRUE(splash.TosPanel->IsActiveInHierarchy());
    EXPECT_FALSE(m_folder.Holds("save/player_0.json"));

    splash.OnTosAcceptClicked();
    RunUntil(GameLogic::FindActiveGameplay);
    // The trained profile's progress must be gone, and not just its file.
    EXPECT_FALSE(LoadedPlayer().Tutorials.HasCompletedTutorial("T007"));
}

TEST_F(DeveloperTools, EachConsoleCommandDoesItsWork)
{
    Boot(Profile::Trained, true);
    TypeIntoConsole("campaign");
    EXPECT_TRUE(IsCampaignCompleted());

    const std::int64_t energy = Amount(ResourceType::Energy);
    TypeIntoConsole("resource energy -5");
    EXPECT_EQ(Amount(ResourceType::Energy), energy - 5);
    // The energy returns exactly to its starting amount: five were taken, the clock moves on, and
    // the refill does not go beyond what was there before.
    TypeIntoConsole("time 86400");
    RunSeconds(2.0);
    EXPECT_EQ(Amount(ResourceType::Energy), energy);

    EnterFight(1, 2);
    const std::int64_t hp = Room().MainHero->CurrentHp;
    TypeIntoConsole("damage 20");
    EXPECT_EQ(Room().MainHero->CurrentHp, hp - 20);
    TypeIntoConsole("hp 15");
    // Both commands are relative: 20 lost and 15 regained leave the hero 5 below where he began.
    EXPECT_EQ(Room().MainHero->CurrentHp, hp - 5);

    TypeIntoConsole("round 4");
    EXPECT_EQ(Room().RoundNumber(), 4);

    const auto enemies = [] { return Room().CountAliveCharacters(Config::ConfigGameplay::EnemyTeam, false); };
    // With more than one enemy alive, a drop in the count can be told from a room that was empty
    // anyway.
    RunUntil([&] { return enemies() > 1; });
    const int before = enemies();
    TypeIntoConsole("clear");
    EXPECT_LT(enemies(), before);

    TypeIntoConsole("powerup");
    RunSeconds(2.0);
    EXPECT_EQ(Top(), MenuContentType::PowerupSelectionCeremony);
}

TEST_F(DeveloperTools, TypingIntoTheConsolePressesNoButtonBehindIt)
{
    using enum Engine::Key;
    Boot(Profile::Trained, true);
    Stroke(Backslash);
    Engine::Input::InjectText("damage 1");
    // Keys are injected apart from text, so the line's characters alone would not test this. A
    // Return that leaked through could press a menu button and take the main menu off the top.
    for (const Engine::Key key : {D, Return, Return, Return})
        Stroke(key);
    EXPECT_EQ(Top(), MenuContentType::MainMenuContent);
}

} // namespace
} // namespace View
