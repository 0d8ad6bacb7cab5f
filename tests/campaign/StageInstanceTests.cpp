/*
 * Generates stages from templates and checks the waves, portals and coin values that come out.
 * Scripted random numbers make the draws repeatable, so exact spawn lists and sums can be
 * expected. Some tests use a small episode built in place, others the first stage of the real
 * campaign, and the last one builds a round directly to test its counting.
 */
#include "campaign/stage/StageGenerator.h"
#include "content/stages/ConfigCampaign.h"
#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>

namespace
{

using namespace GameLogic;
using testing::ElementsAre;

const StageTemplate& Caves()
{
    return *Config::ConfigCampaign::GetEpisodeTemplate(1)->GetStageTemplate(1);
}

// Turns spawns into text such as "Boss:10", the enemy's id and its coins, so that a mismatch in
// order or value is readable in the failure message.
std::vector<std::string> Describe(const WaveInstance& wave)
{
    std::vector<std::string> spawns;
    for (const auto& [id, coins] : wave.EnemySpawns)
        spawns.push_back(fmt::format("{}:{}", id, coins));
    return spawns;
}

TEST(StageGenerator, ElitesAndBossesLeadTheirWavesAndOnlyMiddleWavesRunOnATimer)
{
    ScriptedRandom random;
    EpisodeTemplate episode{
        .StageTemplates = {
            {.Rooms = {
                 {.Rounds = {{.Waves = {WaveTemplate::Default({"First", "Second"}), WaveTemplate::Default()},
                              .EnemyPool = WeightedEnemies{{"Never", 0}, {"Bot", 1}},
                              .EnemyCountPerWave = 5}}},
                 {.Rounds = {{.Waves = {WaveTemplate::Boss("Boss"), WaveTemplate::Default()}, .EnemyCountPerWave = 1},
                             {.Waves = {WaveTemplate::Default()},
                              .EnemyPool = WeightedEnemies{},
                              .EnemyCountPerWave = 9}}},
             }}}};
    // The templates above state no numbers, yet rooms are looked up by number below, so linking
    // comes before generation.
    episode.Link(1);
    const StageInstance stage = GenerateStageInstance(episode.StageTemplates[0], random);

    const RoundInstance& opening = stage.GetRoomInstance(1)->Rounds[0];
    EXPECT_THAT(Describe(opening.Waves[0]), ElementsAre("Second:10", "First:10", "Bot:1", "Bot:1"));
    EXPECT_TRUE(opening.Waves[0].IsContinuous);
    EXPECT_FALSE(opening.Waves[1].IsContinuous);

    // The first round here names no pool and still draws "Bot", the pool of the previous room. Its
    // boss wave is not continuous although another wave follows it.
    const auto& rounds = stage.GetRoomInstance(2)->Rounds;
    EXPECT_THAT(Describe(rounds[0].Waves[0]), ElementsAre("Boss:10", "Bot:0")) << "the last pool carries over";
    EXPECT_TRUE(rounds[0].HasBossWave() && !rounds[0].Waves[0].IsContinuous);
    EXPECT_EQ(rounds[1].CountEnemiesTotal(), 0) << "an empty pool is not a missing one";
    EXPECT_EQ(stage.GetRoomInstance(3), nullptr);
}

TEST(StageGenerator, ThePortalsTurnWithTheCamera)
{
    ScriptedRandom random{1};
    const StageInstance stage = GenerateStageInstance(Caves(), random);
    // The portals are stored after turning, while the text shows them before: with a camera turn
    // of 180 degrees the South entry becomes North and the North exit becomes South.
    EXPECT_THAT(stage.RoomInstances[0].Portals, ElementsAre(Direction::North, Direction::South));
    EXPECT_EQ(stage.ToString(),
              "Episode 1 / Stage 1\n    (1)\n        Camera rot: 180\n        Entry: South\n        Exit: North\n");
}

TEST(StageInstance, AllTheCoinsOfARunAreWorthTheEpisodesIncome)
{
    // With the lowest draws: 606 enemies of one coin, and ten each for 6 elites, the boss and 10 rounds.
    ScriptedRandom random;
    // The bonus coins are 10 × (6 + 1 + 10) = 170, so 776 coins share an income of 1500, about
    // 1.93 each. A stage without any coins yields 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(GenerateStageInstance(Caves(), random).CalculateCoinDropValue(), 1500.0f / (606 + 170));
    EXPECT_EQ(StageInstance{}.CalculateCoinDropValue(), 0.0f);
}

TEST(StageInstance, AWaveNeverHasLessThanNothingLeftToSpawn)
{
    // The first wave's index of 5 lies past its two spawns and counts as 0 left, not as -3. The
    // second has 3 - 1 = 2 left, so the round has 2. The total ignores the indexes: 2 + 3 = 5.
    const RoundInstance round{.Waves = {{.EnemySpawns = {{}, {}}, .NextSpawnedCharacterIdx = 5},
                                        {.EnemySpawns = {{}, {}, {}}, .NextSpawnedCharacterIdx = 1}}};
    EXPECT_FALSE(round.Waves[0].HasEnemiesLeftToSpawn());
    EXPECT_EQ(round.CountEnemiesLeftToSpawn(), 2);
    EXPECT_EQ(round.CountEnemiesTotal(), 5);
}

} // namespace
