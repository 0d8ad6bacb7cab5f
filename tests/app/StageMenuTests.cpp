/*
 * Checks the menus that lie over a running fight: the powerup choice, the powerup list, the pause
 * menu and the closing summary. The tests change the room directly, work the menus by taps and
 * keys, then look at the topmost content, the room's state and whether the simulation is paused.
 * Leaving the choice or the pause menu must let the fight run again.
 */
#include "menus/powerups/PowerupListCell.h"
#include "menus/powerups/StarGrid.h"
#include "support/FightTest.h"
#include "ui/looping/AnimatedFadingCanvasGroup.h"
#include "ui/widgets/RewardCell.h"

#include <gmock/gmock.h>

namespace View
{
namespace
{

using Engine::Key;
using GameLogic::GameplayState;
using GameLogic::PowerupType;
using GameLogic::ResourceType;
using testing::Contains;
using testing::Not;

class StageMenus : public FightTest
{
protected:
    static MenuContentType Top() { return Menus().GetTopmostActiveMenuContentType(); }

    /// '*' for a lit star, '+' for one that blinks and '.' for an empty place.
    static std::string StarsOf(const StarGrid& grid)
    {
        std::string stars;
        for (const Handle<AnimatedFadingCanvasGroup>& star : grid.Stars)
        {
            // A place whose parent is inactive adds no character, so the length gives the places
            // in use: three places with two lit read "**.".
            if (star->GetTransform().Parent()->Owner().IsActiveSelf())
                stars += !star->Owner().IsActiveSelf() ? '.' : star->IsPlaying ? '+' : '*';
        }
        return stars;
    }

    void QuitFromThePauseMenu()
    {
        Tap(*Hud().PauseButton);
        TapLabel("Quit");
        TapLabel("OK");
    }
};

TEST_F(StageMenus, AChoicePausesTheFightAndCanOnlyBeLeftByTakingOneCard)
{
    Room().AddUnclaimedPowerup();
    AwaitContent(MenuContentType::PowerupSelectionCeremony);
    EXPECT_TRUE(Simulation().IsPaused);
    // The cards cannot be clicked when they appear, so AwaitCards has to come before one is used.
    EXPECT_FALSE(TopContent().GetComponentInChildren<PowerupChoiceCell>()->Button->IsInteractable());

    PowerupChoiceCell& card = *AwaitCards().back();
    EXPECT_THAT(StarsOf(*card.StarGrid), testing::MatchesRegex(R"(\**\+\.*)"));
    // A tap in the corner and Escape must both leave the ceremony open; the same tap later closes
    // the list that covers it.
    Tap({5, 5});
    Stroke(Key::Escape);
    TapLabel("Powerups");
    EXPECT_EQ(Top(), MenuContentType::PowerupListPopupContent);
    Tap({5, 5});
    ASSERT_EQ(Top(), MenuContentType::PowerupSelectionCeremony);

    card.OnClick();
    // No frame passes between the clicks, and the second must not claim the card again: the count
    // below stays 1.
    card.OnClick();
    Settle();
    EXPECT_EQ(Room().CountActivePowerups(card.PowerupType()), 1);
    EXPECT_EQ(Room().UnclaimedPowerups, 0);
    EXPECT_FALSE(Simulation().IsPaused);
}

TEST_F(StageMenus, TheListShowsFamiliesAndATapBesideATooltipClosesOnlyThat)
{
    // Three activations make two cells: Barrage2 alone lights two of three stars, and AttackBoost
    // taken twice lights two of five.
    for (const PowerupType type : {PowerupType::Barrage2, PowerupType::AttackBoost, PowerupType::AttackBoost})
        Room().ActivatePowerup(type, true);
    Tap(*Hud().PauseButton);
    TapLabel("Powerups");

    const auto cells = TopContent().GetComponentsInChildren<PowerupListCell>();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(StarsOf(*cells[0]->StarGrid), "**.");
    EXPECT_EQ(StarsOf(*cells[1]->StarGrid), "**...");

    // The second place is the centre of the tapped cell itself: with the tooltip open, that tap
    // too must leave the list standing.
    for (const Vector2& elsewhere : {Vector2(5, 5), ScreenRectOf(RectTransform::Of(cells[0]->Owner())).Center()})
    {
        Tap(cells[0]->Owner());
        EXPECT_THAT(TextsOf(TopContent()), Contains("Barrage"));
        Tap(elsewhere);
        EXPECT_EQ(Top(), MenuContentType::PowerupListPopupContent);
    }
}

TEST_F(StageMenus, BackOpensAndClosesThePauseMenuWithoutAskingToQuit)
{
    Stroke(Key::Escape);
    EXPECT_TRUE(Simulation().IsPaused);
    EXPECT_THAT(TextsOf(TopContent()), Contains("Caves - Wave 1/10"));
    TapLabel("Quit");
    TapLabel("Cancel");
    EXPECT_EQ(Top(), MenuContentType::PauseMenuContent);

    Stroke(Key::Escape);
    EXPECT_TRUE(Menus().IsSettled());
    EXPECT_FALSE(Simulation().IsPaused);
}

TEST_F(StageMenus, QuittingEndsInASummaryThatLeadsToTheMainMenu)
{
    GameLogic::GameplayRewards& rewards = Room().PersistentData().Rewards;
    rewards.Add(ResourceType::Coin, 480);
    // An amount of zero gets no cell. The coins appear as text, so the armour scrolls make up the
    // single cell expected.
    rewards.Add(ResourceType::ScrollBoots, 0);
    rewards.Add(ResourceType::ScrollArmor, 2);
    QuitFromThePauseMenu();
    EXPECT_EQ(Room().GameplayState, GameplayState::Defeat);

    AwaitContent(MenuContentType::GameplayEndCeremony);
    EXPECT_THAT(TextsOf(TopContent()),
                testing::IsSupersetOf({"Stage 1-1", "Wave <color=white>1</color>/10 reached", "480"}));
    EXPECT_THAT(TextsOf(TopContent()), Not(Contains("Continue")));
    RunSeconds(1.3);

    const auto cells = TopContent().GetComponentsInChildren<RewardCell>();
    ASSERT_EQ(cells.size(), 1u);
    Tap(cells[0]->Owner());
    EXPECT_EQ(Top(), MenuContentType::InfoTooltip);
    Tap({5, 5});
    TapLabel("Continue");
    AwaitContent(MenuContentType::MainMenuContent);
    EXPECT_FALSE(Hud().Owner().IsActiveSelf());
}

TEST_F(StageMenus, QuittingAfterTheVictoryLetsTheGameGoOn)
{
    // The victory already stands when the player quits, so quitting must not turn it into a
    // defeat.
    Room().TriggerEnd(true, false);
    QuitFromThePauseMenu();
    EXPECT_EQ(Room().GameplayState, GameplayState::Victory);
    EXPECT_FALSE(Simulation().IsPaused);
}

} // namespace
} // namespace View
