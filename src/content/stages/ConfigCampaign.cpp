/*
 * Holds the campaign's balance as tables and builds the episodes from them. Each row of a room
 * makes one round, and each of the two episodes has one stage with one room. The first request
 * builds the list, then numbers and links it; later requests return the same list, so pointers
 * into it stay good while the program runs normally.
 */
#include "content/stages/ConfigCampaign.h"

#include "content/characters/CharacterId.h"

namespace Config::ConfigCampaign
{

using namespace GameLogic;
using namespace GameLogic::CharacterId;

namespace
{

std::vector<WaveTemplate> Waves(int count)
{
    return std::vector(count, WaveTemplate::Default());
}

// The wave numbers start at 1: six waves with {3, 4} put the elite into the elements 2 and 3. A
// number outside the list makes at() throw, which would stop the episodes from being built.
std::vector<WaveTemplate> Waves(int count, const char* elite, std::initializer_list<int> eliteWaveNumbers)
{
    std::vector<WaveTemplate> waves = Waves(count);
    for (const int number : eliteWaveNumbers)
        waves.at(number - 1) = WaveTemplate::Default({elite});
    return waves;
}

// A boss round is a single wave, so its boss wave is also its last.
std::vector<WaveTemplate> Boss(const char* id)
{
    return {WaveTemplate::Boss(id)};
}

// Each round drops 10 coins, and WaveDuration keeps its default of 10 seconds, since no column
// sets them. Number and the link to the room stay unset until the episode is linked. The
// designated fields must follow the order in which RoundTemplate declares them.
RoundTemplate Round(int attack, int health, int enemiesPerWave, float spawnWindow, int powerups, int healthOrbs,
                    std::vector<WaveTemplate> waves, WeightedEnemies pool)
{
    return {.Waves = std::move(waves),
            .RewardPowerups = powerups,
            .RewardCoins = 10,
            .RewardHealthOrbs = healthOrbs,
            .EnemyPool = std::move(pool),
            .EnemyAttackModifier = attack,
            .EnemyHealthModifier = health,
            .EnemyCountPerWave = enemiesPerWave,
            .SpawnWindow = spawnWindow};
}

// The columns: attack %, health %, enemies a wave, spawn window (s), powerups, health orbs, waves, enemy pool.
// clang-format off
RoomTemplate CaveRoom()
{
    // The first row leaves enemies a fifth of their attack and 60% of their health; the last two
    // double the attack and triple the health. The second row brings 3 waves of 12 enemies. Pool
    // weights need not add up to 100. Over the room, the rows offer 8 * 2 = 16 powerups and 10 *
    // 10 = 100 coins.
    return {.Rounds = {
        Round(-80, -40,  6, 4, 2, 0, Waves(1),                         {{MeleeBot002, 100}}),
        Round(-40, -20, 12, 6, 2, 1, Waves(3),                         {{MeleeBot002, 100}, {Minion000Grid, 40}}),
        Round(-20, -10, 12, 6, 2, 1, Waves(6, Elite001Bot, {4}),       {{MeleeBot002, 100}, {Minion000Grid, 40}}),
        Round(  0,   0, 16, 4, 2, 1, Waves(6),                         {{MeleeBot002, 100}, {Minion000Grid, 40}, {Minion001Bot, 40}}),
        Round( 10,  20, 12, 6, 2, 1, Waves(6, Elite001Bot, {3, 4}),    {{MeleeBot002, 100}, {MeleeBot001, 40}, {Minion001Bot, 40}}),
        Round( 25,  50, 16, 4, 2, 1, Waves(6),                         {{MeleeBot002, 100}, {MeleeBot001, 40}, {Minion002Hermit, 40}}),
        Round( 45,  90, 12, 6, 2, 1, Waves(6, Elite002Hermit, {3}),    {{MeleeBot002, 100}, {MeleeBot001, 40}, {Minion002Hermit, 40}}),
        Round( 70, 140, 12, 6, 2, 1, Waves(6, Elite002Hermit, {3, 4}), {{MeleeBot002, 100}, {MeleeBot001, 40}, {Minion002Hermit, 40}}),
        Round(100, 200, 20, 4, 0, 2, Waves(6),                         {{MeleeBot002, 100}, {MeleeBot001, 40}, {Minion002Hermit, 40}}),
        Round(100, 200,  6, 0, 0, 0, Boss(Boss002Blast),               {{MeleeBot002, 50}, {Minion002Hermit, 50}}),
    }};
}

RoomTemplate CanyonRoom()
{
    // Starts between the fifth and sixth cave rounds in strength. Health is always twice the
    // attack column, and the last two rows reach 5 times the base attack and 9 times the base
    // health.
    return {.Rounds = {
        Round( 20,  40,  6, 4, 2, 0, Waves(1),                         {{Minion003Boxy, 100}}),
        Round( 40,  80, 12, 6, 2, 1, Waves(3),                         {{MeleeBot002, 100}, {Minion003Boxy, 40}}),
        Round( 60, 120, 12, 6, 2, 1, Waves(6, Elite003Boxy, {4}),      {{MeleeBot002, 100}, {Minion003Boxy, 40}}),
        Round( 80, 160, 16, 4, 2, 1, Waves(6),                         {{MeleeBot002, 100}, {Minion003Boxy, 40}, {Minion001Bot, 40}}),
        Round(120, 240, 12, 6, 2, 1, Waves(6, Elite003Boxy, {3, 4}),   {{MeleeBot002, 100}, {Minion003Boxy, 40}, {Minion001Bot, 40}}),
        Round(160, 320, 16, 4, 2, 1, Waves(6),                         {{MeleeBot002, 100}, {MeleeBot001, 40}, {Minion003Boxy, 40}}),
        Round(240, 480, 12, 6, 2, 1, Waves(6, Elite004Metal, {3}),     {{MeleeBot002, 100}, {MeleeBot001, 40}, {Minion003Boxy, 40}}),
        Round(320, 640, 12, 6, 2, 1, Waves(6, Elite004Metal, {3, 4}),  {{MeleeBot002, 100}, {Minion003Boxy, 40}, {Minion002Hermit, 40}}),
        Round(400, 800, 20, 4, 0, 2, Waves(6),                         {{MeleeBot002, 100}, {Minion003Boxy, 40}, {Minion002Hermit, 40}}),
        Round(400, 800,  6, 0, 0, 0, Boss(Boss003Gripper),             {{MeleeBot002, 50}, {Minion003Boxy, 50}}),
    }};
}
// clang-format on

std::vector<EpisodeTemplate> MakeEpisodes()
{
    // The braces build temporary episodes that are copied into the vector, so links set any
    // earlier would point into the temporaries. By the scroll tables, a complete cave run earns 3
    // + 0.6 + 0.6 = 4.2 scrolls on average, and a canyon run 4.41.
    std::vector<EpisodeTemplate> episodes{
        {.Name = "Caves",
         .Diorama = {App::SpriteAtlasId::Menu, "StageIcon_Cave"},
         .EnvironmentType = EnvironmentType::Cave,
         .Mood = MoodType::Cave01,
         .LayoutPool = {"RoomLayout001"},
         .StageTemplates = {StageTemplate{.Rooms = {CaveRoom()}}},
         .CoinIncome = 1500,
         .ScrollRewardsPerRoundCompletion = {{1, 3.0f}, {4, 0.6f}, {8, 0.6f}}},
        {.Name = "Canyons",
         .Diorama = {App::SpriteAtlasId::Menu, "StageIcon_Canyon"},
         .EnvironmentType = EnvironmentType::Canyon,
         .Mood = MoodType::Canyon01,
         .LayoutPool = {"RoomLayout002"},
         .StageTemplates = {StageTemplate{.Rooms = {CanyonRoom()}}},
         .CoinIncome = 2000,
         .ScrollRewardsPerRoundCompletion = {{1, 3.15f}, {4, 0.63f}, {8, 0.63f}}},
    };
    // Linking comes last, on the elements in their final place. An episode added after this could
    // make the vector move its elements and leave the links dangling.
    for (int number = 0; EpisodeTemplate & episode : episodes)
        episode.Link(++number);
    // Returning the vector hands over its storage without moving the episodes, so their links
    // hold.
    return episodes;
}

} // namespace

const std::vector<EpisodeTemplate>& EpisodeTemplates()
{
    static const std::vector<EpisodeTemplate> episodes = MakeEpisodes();
    return episodes;
}

int GetMaxEpisodeNumber()
{
    return static_cast<int>(EpisodeTemplates().size());
}

const EpisodeTemplate* GetEpisodeTemplate(int episodeNumber)
{
    return FindByNumber(EpisodeTemplates(), episodeNumber);
}

} // namespace Config::ConfigCampaign
