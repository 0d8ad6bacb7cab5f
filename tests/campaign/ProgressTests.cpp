/*
 * Runs the commands that move a player forward, from entering and leaving stages to claiming
 * rewards, levelling items and finishing tutorials. Each test starts from a new profile with 1000
 * coins and 30 energy, executes commands, and reads the outcome from the profile, the analytics
 * text or the event bus. Marks() gathers the three campaign records so that a test can compare
 * them at once. Stage results only put earnings aside, and a separate claim pays them out.
 */
#include "campaign/heroes/CmdGainItem.h"
#include "campaign/heroes/CmdLevelUpItem.h"
#include "campaign/resources/CmdClaimReward.h"
#include "campaign/stage/CmdEnterStage.h"
#include "campaign/stage/CmdExitStage.h"
#include "campaign/tutorials/CmdCompleteTutorial.h"
#include "campaign/tutorials/CmdUnlockCharacterMenu.h"
#include "campaign/tutorials/CmdUnlockItemUpgrading.h"
#include "support/ProfileTest.h"

#include <gmock/gmock.h>

namespace
{

using namespace GameLogic;
using namespace testing;
using enum ResourceType;

class ProgressTest : public ProfileTest
{
protected:
    static std::array<int, 3> Marks()
    {
        const Campaign& campaign = Profile().Campaign;
        return {campaign.HighestEpisodeCompleted, campaign.HighestStageCompleted, campaign.HighestRoundCompleted};
    }

    static int RecommendedEpisode() { return Profile().Campaign.GetRecommendedEpisodeAndStage().first->Number; }
    static ItemInventory& Items() { return Profile().Characters.ActiveCharacter().Items; }
};

TEST_F(ProgressTest, EnteringAStageCostsEnergyUnlessItIsFree)
{
    // The free entry still counts as an attempt; only the second takes 5 of the 30 energy.
    CmdEnterStage::Execute(1, 1, true);
    EXPECT_EQ(AnalyticsEvents(), R"({"event":"progression","status":"Start","progression":"Stage01"})"
                                 "\n");
    CmdEnterStage::Execute(1, 1, false);
    EXPECT_EQ(Held(Energy), 25);
    EXPECT_EQ(Profile().Campaign.TotalAttemptCount, 2);
}

TEST_F(ProgressTest, TheMarksOnlyMoveForward)
{
    // Leaving in round 6 without winning means that five rounds are complete. The later exit in
    // round 2 must not lower that.
    CmdExitStage::Execute(false, 1, 1, 1, 6, {});
    CmdExitStage::Execute(false, 1, 1, 1, 2, {});
    EXPECT_THAT(Marks(), ElementsAre(0, 0, 5));
    EXPECT_EQ(RecommendedEpisode(), 1);

    CmdExitStage::Execute(true, 1, 1, 1, 10, {});
    // Winning an episode raises its mark and starts the round count again from 0.
    EXPECT_THAT(Marks(), ElementsAre(1, 0, 0));
    EXPECT_EQ(RecommendedEpisode(), 2);

    CmdExitStage::Execute(false, 2, 1, 1, 4, {});
    CmdExitStage::Execute(true, 1, 1, 1, 10, {});
    EXPECT_THAT(Marks(), ElementsAre(1, 0, 3)) << "a replay changes nothing";

    CmdExitStage::Execute(true, 2, 1, 1, 10, {});
    EXPECT_THAT(Marks(), ElementsAre(2, 0, 0));
    // There is no third episode to recommend, so the last one stays recommended, and naming
    // episode 3 throws.
    EXPECT_EQ(RecommendedEpisode(), 2);
    EXPECT_THROW(CmdExitStage::Execute(true, 3, 1, 1, 10, {}), std::out_of_range);
}

TEST_F(ProgressTest, ARunsEarningsWaitUntilTheyAreClaimed)
{
    CmdExitStage::Execute(false, 2, 1, 1, 4, {{{Coin, 120}, {ScrollWeapon, 1}}});
    EXPECT_EQ(AnalyticsEvents(), R"({"event":"progression","status":"Fail","progression":"Stage02","score":4})"
                                 "\n");
    EXPECT_EQ(Held(Coin), 1000);

    CmdClaimReward::Execute(0, false);
    EXPECT_EQ(Held(Coin), 1120);
    // Claiming index 0 paid the coins alone and removed them from the list.
    EXPECT_THAT(Profile().Rewards.UnclaimedRewards, ElementsAre(Field(&Reward::Id, "ScrollWeapon")));
}

TEST_F(ProgressTest, TheFirstLevelUpIsFreeAndTheNextCostCoinsAndScrolls)
{
    std::vector<int> announced;
    Binder::EventBus->OnItemLevelUpped.Add(this, [&](const CharacterInstance&, const ItemInstance& item)
                                           { announced.push_back(item.Level); });
    const ItemInstance& weapon = *Items().GetFirstItemInstance(ItemType::Weapon);

    // No scrolls are held yet, so this is possible only because the first level-up is free.
    EXPECT_TRUE(weapon.CanLevelUp(Profile()));
    CmdLevelUpItem::Execute(weapon.Uid);
    // An unknown uid changes nothing and reports nothing.
    CmdLevelUpItem::Execute(99);
    EXPECT_EQ(AnalyticsEvents(),
              R"({"event":"design","name":"item_level_up","item_id":"Weapon001","level_old":1,"level_new":2})"
              "\n");
    EXPECT_FALSE(Items().CanLevelUpItem(Profile()));

    Hold(ScrollWeapon, 3);
    EXPECT_TRUE(Items().CanLevelUpItem(Profile()));
    CmdLevelUpItem::Execute(weapon.Uid);
    // The second level-up took 200 coins and one scroll.
    EXPECT_EQ(Held(Coin), 800);
    EXPECT_EQ(Held(ScrollWeapon), 2);
    EXPECT_THAT(announced, ElementsAre(2, 3));
    EXPECT_EQ(Profile().Characters.ActiveCharacter().GetAttackCoreStat(), 180 + 2 * 16);
    // Each level adds 16, so level 10 is nine steps above level 1: 40 + 9 * 16 = 184.
    EXPECT_EQ(weapon.GetCoreStatValue(10), 184);
}

TEST_F(ProgressTest, GainedItemsGetNewUidsAndSortByLevelNameAndAge)
{
    const auto& config = *App::Binder::StaticConfig;
    CmdGainItem::Execute(0, "Boots001", 0, Profile(), config);
    // The profile has only character 0. The failed call uses up no uid, as the armour gained next
    // gets 6.
    EXPECT_THROW(CmdGainItem::Execute(1, "Boots001", 1, Profile(), config), std::out_of_range);
    CmdGainItem::Execute(0, "Armor001", 10, Profile(), config);
    // At level 10 an item can go no higher, even with the second argument set.
    EXPECT_FALSE(Items().GetItemInstance(6)->CanLevelUp(Profile(), true));

    // A copy, so that sorting leaves the inventory in its own order.
    auto items = Items().Instances;
    std::ranges::sort(items, [](const auto& x, const auto& y)
                      { return ItemInventory::ItemInstanceQualityComparison(x, y) < 0; });
    std::vector<int> uids;
    std::ranges::transform(items, std::back_inserter(uids), &ItemInstance::Uid);
    // The level 10 armour leads. The boots, gained with level 0, still rank among the starting
    // items with uids 1 to 4, behind 4 and ahead of 3 and 2.
    EXPECT_THAT(uids, ElementsAre(6, 1, 4, 5, 3, 2));
}

TEST_F(ProgressTest, ATutorialIsReportedOnce)
{
    CmdCompleteTutorial::Execute(Profile(), "T003");
    // The repeat is accepted silently, without a second event.
    CmdCompleteTutorial::Execute(Profile(), "T003");
    EXPECT_TRUE(Profile().Tutorials.HasCompletedTutorial("T003"));
    EXPECT_EQ(AnalyticsEvents(), R"({"event":"design","name":"tutorial","tutorial_id":"T003"})"
                                 "\n");
}

TEST_F(ProgressTest, FeaturesUnlockOnlyAfterTheFirstStage)
{
    const Tutorials& tutorials = Profile().Tutorials;
    // In the first pass no stage has been entered and both commands do nothing. Entering one at
    // the end of that pass is enough, without winning it, for the second pass to unlock both.
    for (const bool hasPlayed : {false, true})
    {
        CmdUnlockCharacterMenu::Execute();
        CmdUnlockItemUpgrading::Execute();
        EXPECT_EQ(tutorials.CharacterMenuUnlocked, hasPlayed);
        EXPECT_EQ(tutorials.ItemUpgradingUnlocked, hasPlayed);
        CmdEnterStage::Execute(1, 1, true);
    }
    // Once unlocked, the feature can't be unlocked again.
    EXPECT_FALSE(tutorials.CanUnlockItemUpgrading(Profile()));
}

TEST_F(ProgressTest, TheDevelopmentSwitchesSkipTutorialsAtTheStart)
{
    // The switches take effect during loading, so each is set before LoadProfile().
    Config::ConfigApp::CheatSkipGameplayTutorials = true;
    LoadProfile();
    EXPECT_EQ(Profile().Tutorials.CompletedTutorials.size(), 7u);
    // This holds although no stage has been entered.
    EXPECT_TRUE(Profile().Tutorials.CanUnlockItemUpgrading(Profile()));

    Config::ConfigApp::CheatSkipAllTutorials = true;
    LoadProfile();
    EXPECT_EQ(Profile().Tutorials.CompletedTutorials.size(), 10u);
    EXPECT_TRUE(Profile().Tutorials.ItemUpgradingUnlocked);
    // Tutorials skipped by a switch are not reported as completed.
    EXPECT_EQ(AnalyticsEvents(), "");
}

} // namespace
