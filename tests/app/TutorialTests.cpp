/*
 * Follows the tutorials through real play: the upgrade lesson in the menus and the training of a
 * new player. The lessons advance while frames run, so the tests wait with RunUntil for a prompt
 * or a tutorial id, send the input the lesson asks for, and check that stray input does not lead
 * away from it. They also check that a lesson cut short is not recorded as completed and that
 * input is enabled again afterwards.
 */
#include "campaign/stage/CmdEnterStage.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/TutorialMenu.h"
#include "menus/hud/GameplayHud.h"
#include "menus/hud/widgets/SkillButton.h"
#include "menus/rewards/ResourceHud.h"
#include "menus/tutorials/TutorialHand.h"
#include "menus/tutorials/TutorialSystem.h"
#include "support/ScreensTest.h"

namespace
{

using namespace View;
using Engine::Key;

class TutorialTest : public ScreensTest
{
protected:
    static TutorialSystem& Tutorials() { return *Binder::TutorialSystem; }
    static bool IsPromptUp() { return Menus().GetTopmostActiveMenuType() == MenuType::TutorialMenu; }

    /// Up to the main menu's appearance after the first run.
    void ComeBackFromFirstRun()
    {
        Boot();
        RunSeconds(1.0);
        // With the unlock cleared, the upgrade lesson is still due when the main menu comes back.
        Player().Tutorials.ItemUpgradingUnlocked = false;
        GameLogic::CmdEnterStage::Execute(1, 1, true);
        ReopenMainMenu();
    }

    void OpenPrompt()
    {
        // This only starts the transition. A test that needs the prompt fully open has to call
        // Settle itself.
        Menus().TransitionToMenu(MenuType::TutorialMenu, ContentType::NONE, TutorialMenu::InputParameters{});
    }

    void TapUnderTheHand()
    {
        // The tap goes wherever the hand is, so a test follows the lesson instead of naming
        // buttons; the two frames give the hand time to move on.
        RunFrames(2);
        Tap(Engine::ScreenRectOf(RectTransform::Of(Binder::ResourceHud->TutorialHand->Owner())).Center());
    }
};

TEST_F(TutorialTest, ThePlayerIsLedToTheFirstUpgradeAndCannotStray)
{
    ComeBackFromFirstRun();
    RunUntil([] { return OnTop() == ContentType::FeatureUnlockPopupContent; });
    Settle();
    RunFrames(2);
    TapNamed("Ok");
    RunFrames(2);
    TapNamed("Play");
    EXPECT_EQ(GameLogic::FindActiveGameplay(), nullptr);

    // Each tap under the hand goes one step further, to the character menu, the item popup and the
    // level-up, and Escape in between must not step back.
    TapUnderTheHand();
    Stroke(Key::Escape);
    ASSERT_EQ(OnTop(), ContentType::CharacterMenuContent);
    TapUnderTheHand();
    Stroke(Key::Escape);
    ASSERT_EQ(OnTop(), ContentType::ItemPopupContent);
    TapUnderTheHand();

    RunFrames(2);
    EXPECT_EQ(Weapon().Level, 2);
    EXPECT_FALSE(Tutorials().IsTutorialRunning());
    EXPECT_TRUE(Binder::InputSystem->InputEnabled());
}

TEST_F(TutorialTest, TheUpgradeLessonDoesNotBeginOnTheWayIntoAStage)
{
    ComeBackFromFirstRun();
    MainMenu().OnPlayButtonClicked();
    Settle();
    EXPECT_FALSE(Tutorials().IsTutorialRunning());
    EXPECT_FALSE(Player().Tutorials.ItemUpgradingUnlocked);
    EXPECT_TRUE(Binder::InputSystem->InputEnabled());
}

TEST_F(TutorialTest, ClosingThePromptWaitsOutItsOpeningAndWhatCoversItButNotItsAbsence)
{
    Boot();
    const auto close = [] { return Menus().StartRoutine(TutorialRoutine::WaitAndCloseTutorialMenu()); };

    OpenPrompt();
    ASSERT_TRUE(Menus().InTransition());
    // The close is asked for during the opening transition, and must wait that out instead of
    // being lost.
    close();
    RunSeconds(2.0);
    EXPECT_EQ(OnTop(), ContentType::MainMenuContent);

    OpenPrompt();
    Settle();
    Menus().TransitionToMenu(MenuType::PopupMenu, ContentType::EnergyPopupContent);
    // Now a popup covers the prompt. The routine must leave the popup alone and close the prompt
    // once ReturnToPreviousMenu has uncovered it.
    close();
    RunSeconds(2.0);
    ASSERT_EQ(OnTop(), ContentType::EnergyPopupContent);
    Menus().ReturnToPreviousMenu();
    RunSeconds(2.0);
    EXPECT_EQ(OnTop(), ContentType::MainMenuContent);

    Menus().TransitionToMenu(MenuType::PopupMenu, ContentType::EnergyPopupContent);
    // With no prompt open, the routine must end on its own and not close the popup that happens to
    // be on top.
    const RoutineHandle closing = close();
    RunSeconds(2.0);
    EXPECT_FALSE(closing.IsRunning());
    EXPECT_EQ(OnTop(), ContentType::EnergyPopupContent);
}

TEST_F(TutorialTest, APromptWaitsOutAPauseAndADefeatEndsItsLesson)
{
    Boot(Profile::New);
    RunUntil([] { return Tutorials().IsTutorialRunning(); });
    Stroke(Key::Escape);
    RunSeconds(2.0);
    ASSERT_EQ(OnTop(), ContentType::PauseMenuContent);
    Stroke(Key::Escape);
    RunUntil(IsPromptUp);

    GameLogic::FindActiveGameplay()->TriggerEnd(false, false);
    RunSeconds(2.0);
    EXPECT_TRUE(Menus().IsSettled());
    EXPECT_FALSE(Tutorials().IsTutorialRunning());
    EXPECT_FALSE(Player().Tutorials.HasCompletedTutorial("T002"));
}

TEST_F(TutorialTest, TheTrainingGoesOnAfterADashThatComesWithItsPrompt)
{
    Boot(Profile::New);
    RunUntil(IsPromptUp);
    RunFrames(2);
    Tap(Vector2(m_host.Size) * 0.5f);
    RunUntil([] { return Tutorials().ActiveTutorialId() == "T003" && IsPromptUp(); });
    Engine::Input::InjectKey(Key::W, true);
    RunSeconds(0.2);
    Engine::Input::InjectKey(Key::W, false);

    GameLogic::ActiveGameplay& room = *GameLogic::FindActiveGameplay();
    RunUntil([&] { return room.CountAliveCollectibles(GameLogic::CollectibleType::Coin) > 0 && IsPromptUp(); });
    // Once round the ring of coins.
    for (float degrees = 0.0f; degrees <= 360.0f; degrees += 5.0f)
    {
        // Steps of 5 degrees at radius 3.5 give 73 positions about 0.3 apart. The hero is placed,
        // not walked, and the frames at each position let the game notice the coins there.
        room.MainHero->GetTransform().SetPosition(Engine::AngleAxis(degrees, Axis::Up) * Axis::Forward * 3.5f);
        RunFrames(2);
    }

    RunUntil([] { return Tutorials().PendingHeroSkillActivation != GameLogic::SkillType::NONE; });
    Binder::GameplayHud->SkillButtons.front()->OnClick();
    RunUntil([] { return Tutorials().ActiveTutorialId() == "T005" && IsPromptUp(); });
}

} // namespace
