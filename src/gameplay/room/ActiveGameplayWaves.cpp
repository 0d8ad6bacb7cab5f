/*
 * Brings a room's enemies in, wave by wave, while the room is in its Action state. A tick first
 * ages the spawns already queued, then queues another squad near the hero once the spawn timer has
 * run out, and last lets the wave timer decide whether the next wave or the end of the round is
 * due. A squad's members do not appear at once: they wait in m_delayedSpawns until their own delay
 * and spawn duration are over. The wave and round indexes and both timers are shared by all these
 * steps.
 */
#include "content/ConfigGameplay.h"
#include "content/RuntimeDebugParameters.h"
#include "content/StaticConfiguration.h"
#include "core/math/MathUtil.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "gameplay/locomotion/PhysicsUtil.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{
namespace
{

using namespace Config::ConfigGameplay;

/// A hero on the run mostly finds the next squad in his way.
constexpr int AmbushChance = 75;
// Measured from a point ahead of the hero, not from the hero himself, so a squad can still land
// close to him and then has to be moved.
constexpr App::MinMax AmbushSpread{1.0f, 5.0f};
/// How far aside a squad lands that had to be moved out of the hero's reach.
constexpr App::MinMax RelocationSpread{3.0f, 4.0f};

} // namespace

void ActiveGameplay::ProceedToNextWave()
{
    if (++WaveIdx >= std::ssize(GetCurrentRoundInstance()->Waves))
        StartNextRound();

    // Fetched only now, because StartNextRound() may have changed both indexes.
    RoundInstance& round = *GetCurrentRoundInstance();
    if (round.IsLastRound() && GetCurrentWaveInstance()->IsLastWave())
    {
        // While waves loop, the last wave is not marked as spawned; the first is rewound instead,
        // and TickWaveTimer() goes on.
        LastWaveSpawned = !RuntimeDebugParameters() || !RuntimeDebugParameters()->WavesLoop;
        if (!LastWaveSpawned)
        {
            WaveIdx = 0;
            round.Waves.front().NextSpawnedCharacterIdx = 0;
        }
    }
    // Zero makes the first squad due on the next spawning tick.
    EnemySpawnTimer = 0.0f;
    WaveTimer = round.Template->WaveDuration;
}

void ActiveGameplay::StartNextRound()
{
    WaveIdx = 0;
    // Wraps after the last round: with 3 rounds, index 2 gives (2 + 1) % 3 = 0, and the hero's
    // skills and ammo are then left alone.
    RoundIdx = (RoundIdx + 1) % RoundCount();
    if (RoundIdx == 0)
        return;
    MainHero->ResetSkills();
    MainHero->ResetAmmo();
    CollectiblesActivatedDuringThisRound = 0;
}

void ActiveGameplay::TickSpawning(float dt)
{
    if (GameplayState != GameplayState::Action)
        return;
    TickDelayedSpawns(dt);

    WaveInstance& wave = *GetCurrentWaveInstance();
    if (wave.HasEnemiesLeftToSpawn() && (EnemySpawnTimer -= dt) <= 0.0f)
        QueueSquad(wave);
    TickWaveTimer(wave, dt);
}

void ActiveGameplay::EnqueueDelayedSpawn(std::string_view id, int team, const Vector3& pos, const Quaternion& rot,
                                         float spawnDuration, float delay, int coinDrops)
{
    m_delayedSpawns.push_back({.Delay = delay,
                               .SpawnDuration = spawnDuration,
                               .CharacterId = StaticConfiguration->CharacterResources.GetEntry(id).Id,
                               .CoinDrops = coinDrops,
                               .Team = team,
                               .Pos = pos,
                               .Rot = rot});
}

void ActiveGameplay::TickDelayedSpawns(float dt)
{
    // Backwards, so that erasing an entry shifts only those already handled, and entries added by
    // handlers wait for the next tick.
    for (std::size_t i = m_delayedSpawns.size(); i-- > 0;)
    {
        DelayedSpawn& queued = m_delayedSpawns[i];
        // The step that ends the delay also counts in full towards the spawn duration: with a
        // delay of 0.01 and a step of 0.02, the duration loses 0.02.
        if (queued.Delay > 0.0f && (queued.Delay -= dt) > 0.0f)
            continue;

        // Handlers get a copy, and only once the queue is in order again.
        const DelayedSpawn spawn = queued;
        // The copy keeps the flag's old value, so the start is announced once per entry.
        queued.SpawningOngoing = true;
        const bool due = (queued.SpawnDuration -= dt) <= 0.0f;
        if (due)
            m_delayedSpawns.erase(m_delayedSpawns.begin() + static_cast<std::ptrdiff_t>(i));
        if (!spawn.SpawningOngoing)
            Binder::EventBus->CharacterSpawningStarted(spawn);
        if (due)
            SpawnCharacter(spawn.CharacterId, spawn.Team, spawn.Pos, spawn.Rot, nullptr, false, spawn.CoinDrops);
        // Handlers may have shortened the queue, and the index must not run past its end.
        i = std::min(i, m_delayedSpawns.size());
    }
}

void ActiveGameplay::QueueSquad(WaveInstance& wave)
{
    const int cap = EditorDebugParameters() ? EnemyGlobalSpawnCapVideoCapture : EnemyGlobalSpawnCap;
    const int room = std::min(cap - CountAliveCharacters(EnemyTeam, true), wave.CountEnemiesLeftToSpawn());
    // At the cap this is zero or less: nobody is queued, the timer below is not positive, and the
    // next tick tries again.
    const int size = std::min(EnemySquadSpawnSize.GetRandom(*Random), room);
    const Vector3 anchor = ChooseSquadAnchor();

    float yaw = Random->Range(0.0f, 360.0f);
    float delay = 0.0f;
    for (int member = 0; member < size; ++member)
    {
        // The turns add up: members 1, 2 and 3 stand at 90, 270 and 540 (that is 180) degrees from
        // the first yaw, on different sides of the anchor.
        yaw += 90.0f * static_cast<float>(member);
        Vector3 position = anchor;
        if (member > 0)
            position = AdjustToNearestWalkableGraphPoint(anchor + Yawed(Axis::Forward, yaw) *
                                                                      EnemySquadSpawnSpacing.GetRandom(*Random));

        const WaveInstance::EnemySpawn& enemy = wave.EnemySpawns[wave.NextSpawnedCharacterIdx++];
        EnqueueDelayedSpawn(enemy.CharacterId, EnemyTeam, position, Engine::LookRotation(-position), EnemySpawnDuration,
                            delay, enemy.CoinDrops);
        delay += EnemySquadSpawnInterval.GetRandom(*Random);
    }
    const float window = GetCurrentRoundInstance()->Template->SpawnWindow;
    // Spreads the wave over its window: with 10 seconds, 20 enemies and a squad of 4, the next
    // squad is due in 10 / 20 * 4 = 2 seconds.
    EnemySpawnTimer = window / static_cast<float>(wave.CountEnemiesTotal()) * static_cast<float>(size);
}

Vector3 ActiveGameplay::ChooseSquadAnchor() const
{
    const Vector3 direction = Normalized(Random->InsideUnitCircleXz());
    const Vector3 hero = MainHero->Position();
    const Vector3 heading = App::ToXzVector3(MainHero->GetMoveVector());

    const bool ambush = SqrLength(heading) > 0.5f && App::MathUtil::Proc0100(AmbushChance, *Random);
    const Vector3 base = ambush ? hero + Normalized(heading) * EnemyWaveSpawnSpacing.Min : hero;
    const float spacing = (ambush ? AmbushSpread : EnemyWaveSpawnSpacing).GetRandom(*Random);
    const Vector3 anchor = AdjustToNearestWalkableGraphPoint(base + direction * spacing);
    // Checked after the move to a walkable point, which can bring the anchor nearer to the hero.
    if (Distance(hero, anchor) >= MainHero->GetAttackRange(false))
        return anchor;

    const Vector3 towardCenter = App::XzVector3DirectionTo(hero, {}) * EnemyWaveSpawnSpacing.GetMidpoint();
    return AdjustToNearestWalkableGraphPoint(hero + towardCenter + direction * RelocationSpread.GetRandom(*Random));
}

void ActiveGameplay::TickWaveTimer(WaveInstance& wave, float dt)
{
    // Clamped, because the checks below compare with exactly zero.
    WaveTimer = std::max(WaveTimer - dt, 0.0f);
    if (wave.IsBossWave() && WaveTimer == 0.0f && wave.CountEnemiesTotal() >= 2 && CountAliveBossesOrElites(true) > 0)
    {
        // The boss is the first entry; everyone after it comes again.
        wave.NextSpawnedCharacterIdx = 1;
        WaveTimer = GetCurrentRoundInstance()->Template->WaveDuration;
    }

    // The last wave is not ended here, and neither is one with enemies still to come, such as a
    // boss wave just rewound.
    if (LastWaveSpawned || wave.HasEnemiesLeftToSpawn())
        return;
    if (wave.IsContinuous && WaveTimer == 0.0f)
        ProceedToNextWave();
    else if (!wave.IsContinuous && CountAliveCharacters(EnemyTeam, true) == 0)
        ChangeGameplayState(GameplayState::RoundEnd);
}

} // namespace GameLogic
