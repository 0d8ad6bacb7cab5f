/*
 * Plays rounds of the campaign at 25 steps a second and checks when enemies are announced, appear
 * and run out, and what a round pays at its end. FightRound enters a round and switches it to the
 * action state, without which no wave starts. Enemies are held in place as they spawn, so the
 * counts depend on the wave timers and on what a test kills. The last two tests skip the fight and
 * run tables of cases through the reward code.
 */
#include "support/RoomTest.h"

namespace GameLogic
{
namespace
{

using namespace Config::ConfigGameplay;

constexpr int StepsASecond = 25;

/// The enemies come, but stay where they appear.
class WaveTest : public RoomTest
{
protected:
    WaveTest()
    {
        // An endless summoning sickness keeps each newcomer from acting. The handler has to be in
        // place before a round is entered, hence the constructor.
        Binder::EventBus->OnCharacterSpawned.Add(this, [](Character& each, bool)
                                                 { each.SummonSicknessTimer.Reset(Engine::Infinity); });
    }

    static void FightRound(int round)
    {
        EnterRoom({.Round = round});
        Room().ChangeGameplayState(GameplayState::Action);
    }

    static int Enemies() { return Room().CountAliveCharacters(EnemyTeam, false); }
    // Adds those announced but not yet there. Enemies of a wave that still wait for room in the
    // arena are not in this number.
    static int EnemiesWithQueued() { return Room().CountAliveCharacters(EnemyTeam, true); }
};

TEST_F(WaveTest, EnemiesAreAnnouncedASecondAheadAndComeOverTheWindowOutOfTheHerosReach)
{
    int announced = 0;
    Binder::EventBus->OnCharacterSpawningStarted.Add(this, [&](const DelayedSpawn&) { ++announced; });
    Step(50);
    EXPECT_EQ(EnemiesWithQueued(), 0) << "not before the fight is on";

    // Twelve enemies over six seconds.
    FightRound(2);
    Step(StepsASecond);
    EXPECT_GT(announced, 0);
    EXPECT_EQ(Enemies(), 0);
    Step(2 * StepsASecond);
    // Three of the six seconds have passed, so about half of the twelve are due; the tolerance
    // leaves room for uneven spacing.
    EXPECT_NEAR(EnemiesWithQueued(), 7, 2);
    // Eight seconds in all: the six of the window, the second of notice and one to spare.
    Step(5 * StepsASecond);
    EXPECT_EQ(announced, 12);
    EXPECT_EQ(Enemies(), 12);
    EXPECT_EQ(Hero().GetClosestEnemy(Hero().GetAttackRange(false), false), nullptr);
}

TEST_F(WaveTest, WavesFollowOnTheirTimerUntilTheArenaIsFull)
{
    // Sixteen enemies a wave, ten seconds apart.
    FightRound(4);
    // Stops at step 249, one short of ten seconds; the two steps below end at 251, just past it.
    Step(10 * StepsASecond - 1);
    EXPECT_EQ(Room().WaveIdx, 0);
    Step(2);
    EXPECT_EQ(Room().WaveIdx, 1);

    Step(30 * StepsASecond);
    EXPECT_EQ(Room().WaveIdx, 1) << "half of it is still waiting";
    // Sixteen of the first wave and eight of the second fill the arena. The timer alone would have
    // allowed more waves by now, but the next must wait until this one is out.
    EXPECT_EQ(EnemiesWithQueued(), 24);
    // A death frees one place, and the very next step fills it from the eight that wait.
    Kill(*Hero().GetClosestEnemy(-1.0f, false));
    Step();
    EXPECT_EQ(EnemiesWithQueued(), 24);
}

TEST_F(WaveTest, ARoundEndsWithItsLastEnemyAndTheNextFindsTheHeroRested)
{
    FightRound(1);
    Step(20 * StepsASecond);
    EXPECT_EQ(Room().GameplayState, GameplayState::Action);
    // Puts the dash on cooldown, so that the check at the end has something to find cleared.
    Hero().TryStartSkill(SkillType::Dash);
    Room().KillAllEnemies();
    Step();
    EXPECT_EQ(Room().GameplayState, GameplayState::RoundEnd);

    Room().CollectiblesActivatedDuringThisRound = 5;
    Room().ProceedToNextWave();
    EXPECT_EQ(Room().RoundNumber(), 2);
    EXPECT_EQ(Room().CollectiblesActivatedDuringThisRound, 0);
    EXPECT_FALSE(Hero().GetSkillInstance(SkillType::Dash).IsOnCooldown());
}

TEST_F(WaveTest, ABossCallsHisMinionsAgainAndAgainAndTakesThemWithHim)
{
    FightRound(Room().RoundCount());
    Step(9 * StepsASecond);
    // The boss and six minions. Ten seconds later six more have joined them, which makes 13.
    EXPECT_EQ(Enemies(), 7);
    Step(10 * StepsASecond);
    EXPECT_EQ(Enemies(), 13);
    EXPECT_EQ(Room().CountAliveBossesOrElites(true), 1);

    // Now 20.2 s into the fight: the third call is announced but has not arrived. The boss must
    // die in this gap to show that his death cancels the queue as well as the living.
    Step(StepsASecond + 5);
    ASSERT_TRUE(Room().HasDelayedSpawns());
    Kill(*Hero().GetClosestEnemyWithHighestThreat(-1.0f, false));
    EXPECT_EQ(EnemiesWithQueued(), 0);
    Step();
    EXPECT_EQ(Room().GameplayState, GameplayState::Victory);
}

TEST_F(WaveTest, TheLastRoundDropsNothingThatOnlyHelpsInAFight)
{
    struct Case
    {
        int Round;
        int OverridePowerups;
        int Powerups;
        int Orbs;
    };
    // An override of -1 keeps the round's own number of powerups, while 1 replaces it, even in
    // round 10, which has none of its own.
    for (const Case& each : {Case{2, -1, 2, 1}, {2, 1, 1, 1}, {9, -1, 0, 2}, {10, -1, 0, 0}, {10, 1, 1, 0}})
    {
        SCOPED_TRACE(each.Round);
        EnterRoom({.Round = each.Round});
        // From inside a block, where nobody could fetch them.
        Room().SpawnRoundEndRewards({-10.0f, 0.0f, -10.0f}, each.OverridePowerups);
        EXPECT_EQ(Room().CountAliveCollectibles(CollectibleType::Coin), 10);
        EXPECT_EQ(Room().CountAliveCollectibles(CollectibleType::Powerup), each.Powerups);
        EXPECT_EQ(Room().CountAliveCollectibles(CollectibleType::HealthOrb), each.Orbs);
        // The larger of the two offsets measures a square around the block: a drop at (-7.5, -10)
        // gives 2.5 and passes, one at (-9, -9) gives 1 and fails.
        for (const Collectible* drop : Room().Collectibles)
            EXPECT_GT(std::max(std::abs(drop->Pos.x + 10.0f), std::abs(drop->Pos.z + 10.0f)), 2.0f);
    }
}

TEST_F(WaveTest, ScrollsArePaidForRoundsCompletedExceptOnTheRiggedFirstAttempt)
{
    struct Case
    {
        int Attempt;
        int DiedInRound;
        int Scrolls;
    };
    // The first attempt pays 3 although no round was completed. From the second on, the first
    // round pays nothing, and later ones pay the same 3 whether one round was completed or three.
    for (const Case& each : {Case{1, 1, 3}, {2, 1, 0}, {2, 2, 3}, {2, 4, 3}})
    {
        // Rewards outlive the room, so the last case would otherwise be added to this one.
        ActiveGameplay::PersistentData().Rewards = {};
        EnterRoom({.Round = each.DiedInRound});
        Profile().Campaign.TotalAttemptCount = each.Attempt;
        Room().TriggerEnd(false, false);

        std::int64_t scrolls = 0;
        // Everything that is not a coin counts as a scroll here, whatever its type.
        for (const auto& [type, amount] : ActiveGameplay::PersistentData().Rewards.Resources)
            scrolls += type == ResourceType::Coin ? 0 : amount;
        EXPECT_EQ(scrolls, each.Scrolls) << "attempt " << each.Attempt << ", round " << each.DiedInRound;
    }
}

} // namespace
} // namespace GameLogic
