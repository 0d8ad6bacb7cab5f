/*
 * Checks how coins, gems and energy change, how energy regrows with time, and how rewards are paid
 * and looked up. The fixture subscribes to the gain event, so a test sees both the value a call
 * returns and what was announced to listeners. Time is simulated by moving the energy timestamp
 * back or the host's clock forward. The last two tests need no profile: they build an inventory
 * and a reward template by hand and feed the template scripted random numbers.
 */
#include "campaign/BaseCommand.h"
#include "campaign/resources/CmdCollectRenewableResource.h"
#include "campaign/resources/ResourceSystem.h"
#include "content/economy/RewardFactory.h"
#include "support/ProfileTest.h"
#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>

namespace
{

using namespace GameLogic;
using namespace testing;
using enum ResourceType;
using enum RewardContextType;

class ResourceTest : public ProfileTest
{
protected:
    ResourceTest()
    {
        Binder::EventBus->OnResourcesGained.Add(this, [this](const Player&, ResourceType, std::int64_t amount,
                                                             bool skip) { m_changes.emplace_back(amount, skip); });
    }

    static std::int64_t Alter(ResourceType type, std::int64_t amount)
    {
        return BaseCommand::AlterResources(Profile(), type, amount, false, Cheat);
    }

    // Hands out a reference into the live profile, so a test can push the stamp into the past and
    // imitate waiting without moving the clock.
    static std::int64_t& EnergyStamp() { return Profile().Resources.RenewableResourceTimestamps.Get(Energy); }

    /// Each amount that was announced, and whether it was to go unshown.
    std::vector<std::pair<std::int64_t, bool>> m_changes;
};

// Coins stop at 10000: 9800 plus 500 reports a change of 200. A balance already above the cap,
// such as 12000, is neither raised nor cut back. Energy may pass its regeneration cap of 30 when
// it is granted, so 30 plus 5 gives 35. The gem rows probe the ends of the 64-bit range: the
// balance saturates at the maximum, yet the reported change is the full 5.
TEST_F(ResourceTest, AChangeStopsAtZeroAndAtTheCap)
{
    constexpr auto Most = std::numeric_limits<std::int64_t>::max();
    struct Case
    {
        ResourceType Type;
        std::int64_t Before, Amount, Change, After;
    };
    for (const Case& c : {Case{Coin, 9800, 500, 200, 10000},
                          {Coin, 12000, 5, 0, 12000},
                          {Energy, 3, -5, -3, 0},
                          {Energy, 30, 5, 5, 35},
                          {Gem, Most - 1, 5, 5, Most},
                          {Gem, 4, -Most - 1, -4, 0}})
    {
        Hold(c.Type, c.Before);
        EXPECT_EQ(Alter(c.Type, c.Amount), c.Change);
        EXPECT_EQ(Held(c.Type), c.After);
        // Emptying the list here keeps one case's announcement out of the next. A change of 0 at
        // the cap is still announced.
        EXPECT_THAT(std::exchange(m_changes, {}), ElementsAre(Pair(c.Change, false)));
    }
    // No resource type or an amount of zero is no change at all, so unlike a gain that hits the
    // cap it announces nothing.
    EXPECT_EQ(Alter(NONE, 5) + Alter(Coin, 0), 0);
    EXPECT_THAT(m_changes, IsEmpty());
}

TEST_F(ResourceTest, AnalyticsHearsWhatWasAskedForNotWhatFitted)
{
    Alter(Coin, 20000);
    Alter(Energy, -40);
    EXPECT_EQ(AnalyticsEvents(),
              R"({"event":"resource","flow":"Source","currency":"Coin","amount":20000,"item_type":"Reward",)"
              R"("item_id":"Cheat"})"
              "\n"
              R"({"event":"resource","flow":"Sink","currency":"Energy","amount":40,"item_type":"Purchase",)"
              R"("item_id":"Cheat"})"
              "\n");
}

// The stamp moves to now when energy stands at 30 or more before or after the change: 35 to 30, 30
// to 25 and 29 to 30 all qualify. Between 15 and 25 the clock runs on, so spending does not lose
// the 100 seconds already waited.
TEST_F(ResourceTest, TheEnergyClockRestartsOnlyAtTheRegenerationCap)
{
    for (const auto& [held, amount, restarts] :
         {std::tuple{35, -5, true}, {30, -5, true}, {29, 1, true}, {20, -5, false}, {20, 5, false}})
    {
        Hold(Energy, held);
        EnergyStamp() = Now() - 100;
        Alter(Energy, amount);
        EXPECT_EQ(Now() - EnergyStamp(), restarts ? 0 : 100) << held << " and " << amount;
    }
}

TEST_F(ResourceTest, EnergyGrowsByWholeIntervalsAndKeepsTheRest)
{
    struct Case
    {
        int Before, Elapsed, After, ElapsedAfter;
    };
    // One point takes 900 seconds. After 2000 seconds 10 becomes 12 and 200 seconds stay on the
    // clock. Reaching 30 drops the remainder, a balance above 30 leaves the stamp alone, and a
    // stamp 500 seconds in the future is pulled back to now without a gain.
    for (const Case& c :
         {Case{10, 2000, 12, 200}, {10, 899, 10, 899}, {29, 4600, 30, 0}, {35, 4600, 35, 4600}, {10, -500, 10, 0}})
    {
        Hold(Energy, c.Before);
        EnergyStamp() = Now() - c.Elapsed;
        CmdCollectRenewableResource::Execute(Energy);
        EXPECT_EQ(Held(Energy), c.After);
        EXPECT_EQ(Now() - EnergyStamp(), c.ElapsedAfter);
    }
    // Only the two cases that really gained energy are announced, and regrowth is not sent to
    // analytics.
    EXPECT_THAT(m_changes, ElementsAre(Pair(2, false), Pair(1, false)));
    EXPECT_EQ(AnalyticsEvents(), "");
}

TEST_F(ResourceTest, EnergyIsFullExactlyWhenTheCountdownSaid)
{
    Hold(Energy, 27);
    EnergyStamp() = Now() - 200;
    // 200 of 900 seconds have passed, so 700 remain for the next point, and two more intervals
    // make 700 + 1800 = 2500 for the three missing points.
    EXPECT_EQ(Binder::ResourceSystem->GetSecondsToNextRefresh(Energy), 700);
    EXPECT_EQ(Binder::ResourceSystem->GetSecondsToReachRegenerationCap(Energy), 2500);

    // The jump and the first run add up to 2499 seconds, one short of the countdown; the next 1.7
    // seconds carry it past 2500.
    m_host.WallSeconds += 2498;
    RunSeconds(1.0);
    EXPECT_EQ(Held(Energy), 29);
    RunSeconds(1.7);
    EXPECT_EQ(Held(Energy), 30);
    EXPECT_EQ(Binder::ResourceSystem->GetSecondsToReachRegenerationCap(Energy), 0);
}

TEST_F(ResourceTest, EnergyGrowsWhileTheGameIsClosed)
{
    Alter(Energy, -20);
    PlayerLoader::Save(Profile(), 0);
    m_host.WallSeconds += 3 * 900;
    LoadProfile();
    EXPECT_EQ(Held(Energy), 13);
}

TEST_F(ResourceTest, ARewardPaysOnceAndItsSubRewardsGoUnshown)
{
    Reward reward = RewardFactory::ResourceReward(Coin, 10, Ad);
    reward.SubRewards = {{RewardFactory::ResourceReward(Gem, 2, Ad)}};
    BaseCommand::ConsumeReward(Profile(), reward, false);
    BaseCommand::ConsumeReward(Profile(), reward, false);
    EXPECT_THAT(m_changes, ElementsAre(Pair(10, false), Pair(2, true)));
}

TEST(RewardInventory, FindsRewardsByContextPriorityAndByIdentity)
{
    RewardInventory inventory;
    inventory.AddToUnclaimedRewards(
        std::array{Reward{.Context = Ad}, Reward{.Context = StageReward}, Reward{.Context = Ad}});
    // Priority follows the order of the contexts asked for, not the order of the list: no Cheat
    // reward exists, so the StageReward at index 1 wins over the Ad at index 0. Identity goes by
    // object, hence an equal copy does not count as unclaimed.
    const Reward& found = *inventory.GetFirstUnclaimedReward(std::array{Cheat, StageReward, Ad});
    EXPECT_EQ(inventory.GetRewardIndex(found), 1);
    EXPECT_FALSE(inventory.IsRewardUnclaimed(Reward(found)));

    // The null entry shows that matches are appended and the caller's list is not cleared first.
    std::vector<const Reward*> list{nullptr};
    inventory.GetUnclaimedRewards(Ad, list);
    EXPECT_THAT(list, ElementsAre(nullptr, &inventory.UnclaimedRewards[0], &inventory.UnclaimedRewards[2]));
    EXPECT_EQ(inventory.CountUnclaimedRewards(Ad), 2);
}

TEST(ResourceRewardTemplate, DrawsWhatIsLeftOpenAndRoundsTheAmount)
{
    ScriptedRandom random{2, 3};
    ResourceRewardTemplate recipe = RewardFactory::ResourceRewardTemplate(NONE, 12);
    recipe.RoundToGranularity = 5;
    EXPECT_FALSE(recipe.IsValid());
    EXPECT_THAT(recipe.Instantiate(random, Ad), AllOf(Field(&Reward::Id, "Coin"), Field(&Reward::Amount, 10)));

    // The fixed amount of 12 would round down to 10 again, so the 5 below shows that the random
    // range has taken its place.
    recipe.RandomResourceType = {{{Gem, 1}, {Energy, 1}}};
    recipe.RandomAmount = {1, 3};
    EXPECT_TRUE(recipe.IsValid());
    EXPECT_THAT(recipe.Instantiate(random, Ad), AllOf(Field(&Reward::Id, "Energy"), Field(&Reward::Amount, 5)));

    recipe.ResourceType = Gem;
    EXPECT_FALSE(recipe.IsValid()) << "a fixed type and a table contradict each other";
    EXPECT_FALSE(RewardFactory::ResourceRewardTemplate(Gem, 0).IsValid());
}

} // namespace
