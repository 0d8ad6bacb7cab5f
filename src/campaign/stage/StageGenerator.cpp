/*
 * Rolls a run from its template, working down from rooms to rounds to waves. One generator serves
 * the whole stage, because the enemy pool carries over between rounds and rooms. All draws come
 * from the one random source passed in, so changing their order changes the stage that a given
 * random sequence yields.
 */
#include "campaign/stage/StageGenerator.h"

#include "content/ConfigGameplay.h"
#include "content/arena/ConfigEnvironment.h"
#include "content/arena/DirectionUtils.h"
#include "content/economy/ConfigBalance.h"
#include "core/random/Picks.h"

namespace GameLogic
{

namespace Balance = Config::ConfigBalance;

namespace
{

class StageGenerator
{
public:
    StageGenerator(EnvironmentType environment, App::IRandom& random) : m_environment(environment), m_random(random) {}

    RoomInstance MakeRoom(const RoomTemplate& roomTemplate)
    {
        RoomInstance room{.CameraRotationY = DrawYaw(), .Template = &roomTemplate};
        for (const RoundTemplate& round : roomTemplate.Rounds)
            room.Rounds.push_back(MakeRound(round));
        if (Config::ConfigGameplay::PortalsEnabled)
        {
            // South must come first: GetEntryPortal reads the front of the list and GetExitPortal
            // the back.
            for (const Direction side : {Direction::South, Direction::North})
                room.Portals.push_back(DirectionUtils::RotateDirection(side, room.CameraRotationY));
        }
        return room;
    }

private:
    float DrawYaw()
    {
        const int step = Config::ConfigEnvironment::CameraRandomRotationGranularity().Get(m_environment);
        // A step below 1 means no rotation, and it also keeps 0 out of the division below.
        if (step < 1)
            return 0.0f;
        // A step of 90 makes 360 / 90 = 4 the upper bound of the draw, and the yaw a multiple of
        // 90.
        return static_cast<float>(step * m_random.Range(0, Engine::RoundToInt(360.0f / static_cast<float>(step))));
    }

    RoundInstance MakeRound(const RoundTemplate& roundTemplate)
    {
        // Must come before the waves are made, since they draw from m_pool. A round without a pool
        // of its own goes on with the previous one.
        if (roundTemplate.EnemyPool)
            m_pool = *roundTemplate.EnemyPool;
        RoundInstance round{.Template = &roundTemplate};
        for (const WaveTemplate& wave : roundTemplate.Waves)
            round.Waves.push_back(MakeWave(wave));
        return round;
    }

    WaveInstance MakeWave(const WaveTemplate& wave)
    {
        std::vector<WaveInstance::EnemySpawn> spawns = DrawPoolEnemies(wave);
        // Each insert goes to the front, so elites arrive in the reverse of their listed order.
        // The boss is inserted last and so arrives first, then the elites, then the pool enemies.
        for (const std::string& elite : wave.Elites)
            spawns.insert(spawns.begin(), {elite, Balance::CoinDropsBoss});
        if (!wave.BossId.empty())
            spawns.insert(spawns.begin(), {wave.BossId, Balance::CoinDropsBoss});
        return {.Template = &wave,
                .EnemySpawns = std::move(spawns),
                .IsContinuous = !wave.IsLastWave() && !wave.IsBossWave()};
    }

    std::vector<WaveInstance::EnemySpawn> DrawPoolEnemies(const WaveTemplate& wave)
    {
        // Without a pool, a wave consists only of its elites and boss.
        if (m_pool.empty())
            return {};
        // Elites halve the number of pool enemies, rounded down: 7 becomes 3, and 1 becomes 0.
        std::vector<WaveInstance::EnemySpawn> spawns(wave.RoundTemplate->EnemyCountPerWave /
                                                     (wave.HasElites() ? 2 : 1));
        for (auto& spawn : spawns)
        {
            spawn.CharacterId = App::LangUtil::GetKeyFromListWithWeights(m_pool, m_random);
            // A boss calls its minions again and again, so they must not be worth farming.
            spawn.CoinDrops = wave.IsBossWave() ? 0 : Balance::CoinDropsEnemy.GetRandom(m_random);
        }
        // Only pool enemies are shuffled; MakeWave puts the elites and the boss ahead of them
        // afterwards.
        App::LangUtil::Shuffle(spawns, m_random);
        return spawns;
    }

    EnvironmentType m_environment;
    App::IRandom& m_random;
    /// That of the latest round that had one, in whichever room.
    WeightedEnemies m_pool;
};

} // namespace

StageInstance GenerateStageInstance(const StageTemplate& stage, App::IRandom& random)
{
    StageGenerator generator(stage.EpisodeTemplate->EnvironmentType, random);
    StageInstance instance{.EpisodeNumber = stage.EpisodeTemplate->Number, .StageNumber = stage.Number};
    for (const RoomTemplate& room : stage.Rooms)
        instance.RoomInstances.push_back(generator.MakeRoom(room));
    // Runs once the rooms are in the list, because it binds only those it finds there.
    instance.Inject(stage);
    return instance;
}

} // namespace GameLogic
