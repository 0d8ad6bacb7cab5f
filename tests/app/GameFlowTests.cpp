/*
 * Plays the game's larger flow from boot to summary: new runs, room changes, pauses, defeat,
 * victory and the return to the main menu. Transitions are queued and then carried out as frames
 * run, so the tests enqueue one, advance until a condition holds, and then look at the room and
 * the topmost menu. Others cover the curtain that hides a change, a transition that fails, and the
 * console's parsing and repeat. Room state is only there between entering a run and leaving it,
 * which is why several loops ask for the active gameplay first.
 */
#include "campaign/arena/EnvBlock.h"
#include "campaign/arena/Portal.h"
#include "content/visuals/ConfigMoods.h"
#include "core/layers/Binder.h"
#include "core/settings/RuntimeTweakables.h"
#include "engine/physics/Collider.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/hud/GameplayHud.h"
#include "presentation/flow/CheatConsole.h"
#include "presentation/flow/EndGameplayTransition.h"
#include "presentation/flow/ScreenTransitionEffect.h"
#include "presentation/flow/StartGameplayTransition.h"
#include "support/GameFlowTest.h"

#include <gmock/gmock.h>

namespace View
{
namespace
{

using Engine::Key;
using GameLogic::GameplayState;
using GameLogic::ResourceType;

TEST_F(GameFlowTest, ANewPlayerPaysForTheFirstStageAndATrainedOneGetsTheMenu)
{
    // The trained player stays on the menu and has spent nothing, so his energy is the yardstick
    // for the new player, who is taken straight into a stage and ends up 5 below it.
    Boot(Profile::Trained);
    const std::int64_t full = Amount(ResourceType::Energy);
    EXPECT_EQ(Top(), MenuContentType::MainMenuContent);

    Boot(Profile::New);
    EXPECT_EQ(Room().GameplayState, GameplayState::StartCeremony);
    EXPECT_EQ(Amount(ResourceType::Energy), full - 5);
    EXPECT_FALSE(Binder::ScreenTransitionEffect->Opaque());
    EXPECT_FALSE(Binder::GameplayHud->PauseButton->IsActiveSelf());
}

TEST_F(GameFlowTest, ARunOpensWithTheStarterChoiceUnderItsEpisodesLight)
{
    Boot();
    StartGameplayTransition::EnqueueNewRun(2, 1);
    EXPECT_TRUE(Binder::TransitionSystem->InTransition());
    RunUntil([] { return Top() == MenuContentType::PowerupSelectionCeremony; });
    // The wait shows that the room holds in its opening state for as long as the choice is
    // unanswered.
    RunSeconds(5.0);
    EXPECT_EQ(Room().GameplayState, GameplayState::StartCeremony);
    EXPECT_EQ(App::Binder::RuntimeTweakables->VerticalFogColor,
              Config::ConfigMoods::GetMoodTemplate(Room().EpisodeTemplate().Mood)->VerticalFogColor);
}

TEST_F(GameFlowTest, TheStarterChoiceWaitsOutAPause)
{
    Boot();
    StartGameplayTransition::EnqueueNewRun(1, 1);
    Settle();
    Stroke(Key::Escape);
    RunSeconds(2.0);
    ASSERT_EQ(Top(), MenuContentType::PauseMenuContent);

    // Closing the pause must uncover the choice again; if it were lost, the run would start
    // without its starter powerup.
    Stroke(Key::Escape);
    RunSeconds(1.0);
    EXPECT_EQ(Top(), MenuContentType::PowerupSelectionCeremony);
}

TEST_F(GameFlowTest, NoMenuOutlivesTheRoomThatItWasOpenedOver)
{
    Boot();
    // A room can be left for the main menu or for the next room of the same run, and both ways
    // must close what is open.
    for (const bool toMainMenu : {false, true})
    {
        EnterFight(1, 2);
        if (toMainMenu)
            Binder::TransitionSystem->EnqueueTransition(EndGameplayTransition::Id,
                                                        EndGameplayTransition::ExecuteRoutine(true));
        else
            StartGameplayTransition::EnqueueRoomOfThisRun({.Round = 3});
        // The pause button is pressed again whenever the menus are at rest, right up to the moment
        // the room disappears. This tries every point of the transition at which a menu could slip
        // in and be left over a room that no longer exists.
        RunUntil(
            []
            {
                if (Menus().IsSettled())
                    Binder::GameplayHud->OnPauseButtonClicked();
                return !GameLogic::FindActiveGameplay();
            });
        EXPECT_TRUE(Menus().IsSettled()) << toMainMenu;
    }
}

TEST_F(GameFlowTest, APowerupThatArrivesAsTheRoomIsLeftOpensNoChoice)
{
    Boot();
    EnterFight(1, 2);
    StartGameplayTransition::EnqueueRoomOfThisRun({.Round = 3});
    // The powerup is granted after the transition was queued but while the room still exists. The
    // loop then checks after each advance, since a choice that opened and closed again would not
    // show at the end.
    Room().UnclaimedPowerups = 1;
    for (; GameLogic::FindActiveGameplay(); RunFrames())
        ASSERT_TRUE(Menus().IsSettled());
}

TEST_F(GameFlowTest, TheLastRoundsLeadThroughThePortalToTheSummary)
{
    Boot();
    EnterFight(1, 9);
    // Round 9 is won first, and the second wait carries on into the fight of round 10, whose end
    // opens the portal.
    CheatUntil([] { return Room().GameplayState == GameplayState::RoundEnd; });
    CheatUntil([] { return Room().GameplayState == GameplayState::Action; });
    EXPECT_EQ(Room().RoundNumber(), 10);
    CheatUntil([] { return Room().CountOpenPortals() > 0; });
    RunSeconds(3.0);
    EXPECT_EQ(Top(), MenuContentType::NONE) << "it waits for the hero";

    const auto exit = std::ranges::find_if(Room().EnvBlocks, [](const auto* block)
                                           { return block->IsPortal && block->GetPortal()->IsOpen(); });
    // The hero is put at the middle of the trigger's bounds, but at height zero, because only x
    // and z are taken from it.
    const Vector3 gate = (*exit)->GetPortal()->TriggerCollider->WorldBounds().Center();
    Room().MainHero->GetTransform().SetPosition({gate.x, 0.0f, gate.z});
    RunUntil([] { return Top() == MenuContentType::GameplayEndCeremony; });
    // The room has been emptied by the time the summary is up.
    EXPECT_TRUE(Room().Characters.empty());

    ReturnToMainMenu();
    EXPECT_EQ(Top(), MenuContentType::MainMenuContent);
    EXPECT_EQ(GameLogic::FindActiveGameplay(), nullptr);
}

TEST_F(GameFlowTest, TheLastHerosDeathIsADefeatWithAWayOn)
{
    Boot();
    EnterFight(1, 8);
    // Nobody steers the hero here, so the fight is simply left to run until he is beaten.
    RunUntil([] { return Binder::GameplayHud->ContinueButton->IsActiveSelf(); });
    EXPECT_EQ(Room().GameplayState, GameplayState::Defeat);
    Tap(*Binder::GameplayHud->ContinueButton);
    EXPECT_EQ(Top(), MenuContentType::GameplayEndCeremony);
}

TEST_F(GameFlowTest, BackPausesAFightAndResumesIt)
{
    Boot();
    EnterFight(1, 2);
    Stroke(Key::Escape);
    EXPECT_EQ(Top(), MenuContentType::PauseMenuContent);
    Stroke(Key::Escape);
    RunSeconds(0.5);
    EXPECT_TRUE(Menus().IsSettled());
}

TEST_F(GameFlowTest, TwentyRoomsOfEachEpisodeLeaveNothingBehind)
{
    Boot();
    std::vector<int> objectCounts;
    for (int visit = 0; visit < 20; ++visit)
    {
        for (const int episode : {1, 2})
        {
            // Rounds cycle through 2 to 6, as visit % 5 runs from 0 to 4.
            EnterFight(episode, 2 + visit % 5);
            RunSeconds(6.0);
            ReturnToMainMenu();
        }
        objectCounts.push_back(Engine::GetSystem<Engine::Scene>().ObjectCount());
    }
    // Index 9 and index 19 both follow a visit to round 6, so like is compared with like. Growth
    // during the first ten visits is allowed, for example from objects kept for reuse; growth
    // after that is a leak.
    EXPECT_EQ(objectCounts[9], objectCounts[19]) << testing::PrintToString(objectCounts);
}

TEST_F(GameFlowTest, AFailedTransitionSavesAndQuitsWithAnError)
{
    Boot();
    StartGameplayTransition::EnqueueNewRun(99, 1);
    RunUntil([this] { return m_game->GetRuntime().IsQuitRequested(); });
    // This change is made after the quit was requested, so it can only survive into the next boot
    // if Run() saves on its way out, even though it ends with an error code.
    GameLogic::LoadedPlayer().Tutorials.CompletedTutorials.Add("Unsaved");
    EXPECT_NE(m_game->GetRuntime().Run(), 0);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no episode 99")));

    Boot();
    EXPECT_TRUE(GameLogic::LoadedPlayer().Tutorials.HasCompletedTutorial("Unsaved"));
}

TEST_F(GameFlowTest, TheCurtainTurnsRoundMidFadeAndRefusesOnlyWhatIsDone)
{
    Boot();
    ScreenTransitionEffect& curtain = *Binder::ScreenTransitionEffect;
    // A fade reports false when the curtain is already in the state asked for: first clear, then
    // opaque.
    EXPECT_FALSE(curtain.FadeFromBlackRoutine(0.1f));
    curtain.SetOpaque(true);
    EXPECT_FALSE(curtain.FadeToBlackRoutine(0.1f));

    curtain.FadeFromBlackRoutine(0.1f);
    RunFrames(5);
    // The curtain is still partly dark here, so the opposite fade is accepted. It must also win: a
    // second later the curtain is opaque, not cleared by the fade it replaced.
    EXPECT_TRUE(curtain.FadeToBlackRoutine(0.1f));
    RunSeconds(1.0);
    EXPECT_TRUE(curtain.Opaque());

    curtain.FadeFromBlackRoutine(0.1f);
    // Setting the state directly ends a running fade, which would otherwise go on changing the
    // curtain.
    curtain.SetOpaque(false);
    EXPECT_FALSE(curtain.Animating());

    const RoutineHandle shutting = curtain.OpenPanels();
    RunUntil([&] { return !shutting.IsRunning(); });
    EXPECT_TRUE(curtain.ArePanelsVisible());
}

TEST_F(GameFlowTest, TheConsoleRunsALineOnceAndExplainsABadOne)
{
    Boot(Profile::Trained, true);
    const std::int64_t before = Amount(ResourceType::Coin);
    // The command word is accepted in capitals.
    TypeIntoConsole("RESOURCE coin 11");
    EXPECT_EQ(Amount(ResourceType::Coin), before + 11);
    Stroke(Key::Return);
    EXPECT_EQ(Amount(ResourceType::Coin), before + 22) << "closed, Return repeats it";

    // In turn: an unknown command, a missing argument, a doubled space, an unknown resource, and a
    // number of twenty digits that does not fit into 64 bits.
    for (const std::string_view line :
         {"fly", "hp", "resource  coin 1", "resource pebble 1", "time 99999999999999999999"})
    {
        // Emptied for each line, so that a warning about the line before cannot satisfy the check.
        m_logLines.clear();
        TypeIntoConsole(line);
        EXPECT_THAT(m_logLines, testing::Contains(testing::HasSubstr("Warning"))) << line;
    }
    for (const std::string_view line : {"clear", "round 3", "damage 5", "powerup"})
        TypeIntoConsole(line);
    EXPECT_EQ(Top(), MenuContentType::MainMenuContent) << "without a room these do nothing";
}

TEST_F(GameFlowTest, TheRoundCheatReplaysARoundWithItsEnemies)
{
    Boot(Profile::Trained, true);
    EnterFight(1, 2);
    // Round 2 has been won and its enemies are gone, so more than one character in the room
    // afterwards means that new ones were spawned.
    CheatUntil([] { return Room().GameplayState == GameplayState::RoundEnd; });
    TypeIntoConsole("round 2");
    RunUntil([] { return Room().Characters.size() > 1; });
    EXPECT_EQ(Room().RoundNumber(), 2);
}

} // namespace
} // namespace View
