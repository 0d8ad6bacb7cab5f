/*
 * Follows a room through its rounds, endings and restarts, and tries the cheats that act on it.
 * EnterRoom starts a room within the same run, so the tests compare what has to carry over, such
 * as wounds and earnings, with what has to start afresh. Rewards are read from the loaded player,
 * where they add up from room to room.
 */
#include "campaign/cheats/CommandProcessor.h"
#include "content/stages/ConfigCampaign.h"
#include "gameplay/cheats/RoomCheats.h"
#include "support/RoomTest.h"

namespace GameLogic
{
namespace
{

// Adds up the entries of one type, since several rooms may each have filed their own; the result
// is 0 if there are none.
std::int64_t Unclaimed(ResourceType type)
{
    std::int64_t sum = 0;
    for (const Reward& reward : LoadedPlayer().Rewards.UnclaimedRewards)
        sum += reward.GetIdAsResourceType() == type ? reward.Amount : 0;
    return sum;
}

TEST_F(RoomTest, TheRoomIsNotWonWhileItsLastWaveStillHasEnemiesToSend)
{
    EnterRoom({.Round = Room().RoundCount()});
    Room().ChangeGameplayState(GameplayState::Action);
    Room().WaveIdx = static_cast<int>(Room().GetCurrentRoundInstance()->Waves.size()) - 1;
    Room().LastWaveSpawned = true;
    WaveInstance& wave = *Room().GetCurrentWaveInstance();

    // Leaves one enemy unsent in the last wave of the last round. LastWaveSpawned is already true,
    // so that flag alone must not win the room; moving the index to the total does.
    wave.NextSpawnedCharacterIdx = wave.CountEnemiesTotal() - 1;
    Room().CheckWinCondition();
    EXPECT_EQ(Room().GameplayState, GameplayState::Action);

    ++wave.NextSpawnedCharacterIdx;
    Room().CheckWinCondition();
    EXPECT_EQ(Room().GameplayState, GameplayState::Victory);
}

TEST_F(RoomTest, AnEndingIsFinalAndPaysOnce)
{
    for (const bool victory : {true, false})
    {
        EnterRoom({});
        Hero().CurrentHp = 1;
        Room().CoinDrops = 100;
        Room().TriggerEnd(victory, false);
        const std::int64_t paid = Unclaimed(ResourceType::Coin);
        EXPECT_GT(paid, 0);

        // Both a death and the opposite ending come after the first one. Neither may change the
        // state or add to the sum read just before.
        Kill(Hero());
        Room().TriggerEnd(!victory, false);
        EXPECT_EQ(Room().GameplayState, victory ? GameplayState::Victory : GameplayState::Defeat);
        EXPECT_EQ(Unclaimed(ResourceType::Coin), paid);
    }
}

// Both rooms earn the same. If the second filed the total of the run instead of its own share, the
// player would have 1 + 2 = 3 shares rather than 2.
TEST_F(RoomTest, EachRoomOfARunFilesOnlyItsOwnEarnings)
{
    Room().CoinDrops = 100;
    Room().TriggerEnd(true, false);
    const std::int64_t perRoom = Unclaimed(ResourceType::Coin);

    EnterRoom({});
    Room().CoinDrops = 100;
    Room().TriggerEnd(true, false);
    EXPECT_EQ(Unclaimed(ResourceType::Coin), 2 * perRoom);
    for (const auto& [type, total] : ActiveGameplay::PersistentData().Rewards.Resources)
        EXPECT_EQ(Unclaimed(type), total) << EnumName(type);
}

TEST_F(RoomTest, TheHeroKeepsHisWoundsSkillsAndPowerupsFromRoomToRoom)
{
    Room().ActivatePowerup(PowerupType::Barrage1, true);
    Hero().DealDamage(10, {});
    const std::int64_t hp = Hero().CurrentHp;
    // The room is left in the middle of a dash. The new room must not continue it, yet the barrage
    // picked up earlier has to work there.
    Hero().TryStartSkill(SkillType::Dash);

    EnterRoom({});
    EXPECT_EQ(Hero().CurrentHp, hp);
    EXPECT_FALSE(Hero().IsExecutingSkill());
    Hero().TryStartSkill(SkillType::Barrage);
    Step(10);
    EXPECT_FALSE(Room().Projectiles.empty());
}

TEST_F(RoomTest, ARoundPlayedAgainHasAllOfItsEnemies)
{
    Room().ChangeGameplayState(GameplayState::Action);
    // Lets some enemies out first; otherwise the comparison after the restart would prove nothing.
    Step(100);
    ASSERT_LT(Room().GetCurrentRoundInstance()->CountEnemiesLeftToSpawn(),
              Room().GetCurrentRoundInstance()->CountEnemiesTotal());

    EnterRoom({});
    EXPECT_EQ(Room().GetCurrentRoundInstance()->CountEnemiesLeftToSpawn(),
              Room().GetCurrentRoundInstance()->CountEnemiesTotal());
}

TEST_F(RoomTest, TheRoundCheatGoesOnlyToRoundsThatExist)
{
    std::vector<int> asked;
    // Records the request instead of restarting. Rounds count from 1, so of the five tried only
    // the first and the last are passed on, while -1, 0 and one past the end are dropped.
    Binder::RestartRoom = [&](const RoomRequest& request) { asked.push_back(request.Round); };
    for (const int round : {-1, 0, 1, Room().RoundCount(), Room().RoundCount() + 1})
    {
        const std::string word = std::to_string(round);
        CmdCheatSkipToRound cheat({&word, 1});
        Binder::GameLogicContext->StartRoutine(cheat.ExecuteRoutine());
    }
    EXPECT_EQ(asked, (std::vector{1, Room().RoundCount()}));
    EXPECT_THROW(RoomAssembly({.Episode = 99}, *App::Binder::EngineRandom), std::invalid_argument);
}

TEST_F(RoomTest, TheRoomCheatsHurtHealRewardAndClear)
{
    // Runs a console command by its id with one argument word, which is empty for commands that
    // take none.
    const auto type = [](std::string_view id, const std::string& word = {}) {
        CommandProcessor::ExecuteImmediate(*FindConsoleCommand(id)->Create({&word, 1}));
    };
    const std::int64_t full = Hero().CurrentHp;
    const Character& enemy = SpawnEnemy({5, 0, 0});

    type("damage", "50");
    EXPECT_EQ(Hero().CurrentHp, full) << "not before the action";
    Room().ChangeGameplayState(GameplayState::Action);
    type("damage", "50");
    type("hp", "20");
    EXPECT_EQ(Hero().CurrentHp, full - 30);

    const int unclaimed = Room().UnclaimedPowerups;
    type("powerup");
    EXPECT_EQ(Room().UnclaimedPowerups, unclaimed + 1);

    type("clear");
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_TRUE(Hero().IsAlive());
}

} // namespace
} // namespace GameLogic
