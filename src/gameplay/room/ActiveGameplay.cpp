/*
 * Runs one room: it keeps the pools and lists of characters, shots, pickups and area effects, and
 * advances them a step at a time. Inject and Initialize come before the first TickLogic. Objects
 * ask for removal through ShouldDestroy and go at the end of the step, after the win check, while
 * Cleanup destroys them all at once. Walks go backwards because the lists may change during a
 * visit.
 */
#include "gameplay/room/ActiveGameplay.h"

#include "campaign/GameState.h"
#include "campaign/arena/Environment.h"
#include "content/ConfigGameplay.h"
#include "content/ConfigObjectPools.h"
#include "gameplay/characters/CharacterProvider.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "gameplay/objects/PlainProvider.h"

namespace GameLogic
{
namespace
{

using namespace Config::ConfigGameplay;

constexpr auto Double = App::ObjectPoolExpansionMethod::DOUBLE;

// Lives in an engine system rather than in a room, so that the next ActiveGameplay finds the same
// data.
struct CurrentRun final : Engine::System
{
    PersistentGameplayData Data;
};

/// Backwards and by index, so that a visit may remove its own object and what it adds waits for the next walk.
template <typename T, typename Visit>
void Backwards(const std::vector<T*>& objects, Visit&& visit)
{
    // The test comes before the decrement: size 3 visits 2, 1 and 0, and size 0 visits nothing
    // although the index is unsigned.
    for (std::size_t i = objects.size(); i-- > 0;)
    {
        // One visit may remove several objects and leave the index past the end.
        if (i < objects.size())
            visit(*objects[i]);
    }
}

} // namespace

ActiveGameplay* FindActiveGameplay()
{
    return Binder::GameState ? Binder::GameState->ActiveGameplay.Get() : nullptr;
}

const App::RuntimeDebugParameters* EditorDebugParameters()
{
    return Engine::Runtime::Get().IsEditor() ? RuntimeDebugParameters() : nullptr;
}

PersistentGameplayData& ActiveGameplay::PersistentData()
{
    return Engine::GetSystem<CurrentRun>().Data;
}

ActiveGameplay::ActiveGameplay()
    : m_characterPool(std::make_unique<CharacterProvider>(), 1, Config::ConfigObjectPools::Characters(), Double),
      m_projectilePool(std::make_unique<PlainProvider<Projectile>>("ProjectileProvider"), 64, Double, true),
      m_collectiblePool(16),
      m_areaEffectPool(std::make_unique<PlainProvider<AreaEffect>>("AreaEffectProvider"), 1, Double, true)
{
}

void ActiveGameplay::Inject(const Config::StaticConfiguration& configuration, App::IRandom& random)
{
    StaticConfiguration = &configuration;
    Random = &random;
    for (Character* character : Characters)
        character->Inject(configuration, *this);
}

void ActiveGameplay::Initialize(GameLogic::RoomInstance& room, std::vector<EnvBlock*> envBlocks,
                                GameLogic::Environment& environment, int startingRoundNumber)
{
    RoomInstance = &room;
    EnvBlocks = std::move(envBlocks);
    Environment = &environment;
    // Powerups carried over are shared, not copied, so a change made here shows in the run's data
    // too. Without any, the room starts an empty set.
    ActivePowerups =
        PersistentData().ActivePowerups ? PersistentData().ActivePowerups : std::make_shared<PowerupCounts>();

    // The round cheat plays a room a second time.
    for (RoundInstance& round : room.Rounds)
    {
        // Otherwise a replayed wave would go on from where its spawning had stopped.
        for (WaveInstance& wave : round.Waves)
            wave.NextSpawnedCharacterIdx = 0;
    }
    // Round numbers start at 1 and the index at 0. The wave starts last, once the room, its blocks
    // and the powerups are in place.
    RoundIdx = startingRoundNumber - 1;
    ProceedToNextWave();
}

void ActiveGameplay::Cleanup()
{
    Backwards(Characters, [this](Character& each) { DestroyCharacter(each, true); });
    m_characterPool.Destroy();
    Backwards(Projectiles, [this](Projectile& each) { DestroyProjectile(each); });
    m_projectilePool.Destroy();
    Backwards(Collectibles, [this](Collectible& each) { DestroyCollectible(each); });
    Backwards(AreaEffects, [this](AreaEffect& each) { DestroyAreaEffect(each); });
    m_areaEffectPool.Destroy();
}

void ActiveGameplay::TickLogic(float dt, const Vector3& playerInputMoveVector, bool playerInputAimButtonPressed)
{
    PlayerInputMoveVector = playerInputMoveVector;
    PlayerInputAimButtonPressed = playerInputAimButtonPressed;
    BeginStep(dt);

    TickCollectibles(dt);
    TickSpawning(dt);
    Pather.value().TickLogic(dt);
    Walk(
        Characters | std::views::reverse, [](const Character&) { return true; },
        [dt](Character& each) { each.TickLogic(dt); });
    // Shots tick after the characters, so that any added by them this step already fly in it, and
    // before the win check, so that their kills count.
    Backwards(Projectiles, [dt](Projectile& each) { each.TickLogic(dt); });

    CheckWinCondition();
    RemoveFlaggedObjects();
}

void ActiveGameplay::BeginStep(float dt)
{
    // The end of the last step becomes the start of this one. Without it a shot's contact ray
    // would begin at a stale point and grow longer every step.
    for (Projectile* projectile : Projectiles)
        projectile->Position = projectile->NextPosition;
    for (AreaEffect* effect : AreaEffects)
        effect->Position = effect->NextPosition;

    if (HeroSwitchCooldownTimer > 0.0f)
        HeroSwitchCooldownTimer -= dt;
    if (MainHero && (MainHero->HasPerformedAction || MainHero->Controller->DistanceTraveled > 0.01f))
        HeroTeamHasPerformedAction = true;
}

void ActiveGameplay::TickCollectibles(float dt)
{
    // Without a living hero, time stops for the pickups: their waits and lifetimes don't run
    // either.
    if (!MainHero || MainHero->IsDead())
        return;
    Backwards(Collectibles,
              [&](Collectible& each)
              {
                  each.TickLogic(dt);
                  // The distance is tested first because TryActivate already takes the pickup.
                  if (Distance(each.Pos, MainHero->Position()) <= MainHero->GetLootPickupRadius(each.Type) &&
                      each.TryActivate(*MainHero))
                      ++CollectiblesActivatedDuringThisRound;
              });
}

void ActiveGameplay::RemoveFlaggedObjects()
{
    const auto removeFlagged = [](const auto& objects, auto destroy)
    { Backwards(objects, [&](auto& each) { each.ShouldDestroy ? destroy(each) : void(); }); };

    removeFlagged(Characters, [this](Character& each) { DestroyCharacter(each, false); });
    removeFlagged(Projectiles, [this](Projectile& each) { DestroyProjectile(each); });
    removeFlagged(Collectibles, [this](Collectible& each) { DestroyCollectible(each); });
    removeFlagged(AreaEffects, [this](AreaEffect& each) { DestroyAreaEffect(each); });
}

void ActiveGameplay::ChangeGameplayState(GameLogic::GameplayState newState)
{
    // Victory and Defeat are final. The exchange stores the new state before the event goes out,
    // so a listener that reads the field finds the new one and gets the old one as an argument.
    if (newState != GameplayState && !IsOver())
        Binder::EventBus->GameplayStateChanged(std::exchange(GameplayState, newState), newState);
}

bool ActiveGameplay::IsOver() const
{
    return GameplayState == GameplayState::Victory || GameplayState == GameplayState::Defeat;
}

void ActiveGameplay::CheckWinCondition()
{
    // Having no enemy alive isn't enough, since more may be due from the wave or from delayed
    // spawns.
    if (GameplayState == GameplayState::Action && LastWaveSpawned && !HasDelayedSpawns() &&
        !GetCurrentWaveInstance()->HasEnemiesLeftToSpawn() && CountAliveCharacters(EnemyTeam, true) == 0)
        TriggerEnd(true, false);
}

std::pair<int, int> ActiveGameplay::GetNextStageAndRoomNumber() const
{
    // The last room of stage 2 leads to stage 3, room 1; the last room of the last stage wraps to
    // stage 1, room 1.
    if (!IsLastRoom())
        return {StageNumber(), RoomNumber() + 1};
    return {IsLastStage() ? 1 : StageNumber() + 1, 1};
}

Bounds ActiveGameplay::GameplayBounds() const
{
    return Environment->GameplayBounds();
}

RoundInstance* ActiveGameplay::GetCurrentRoundInstance() const
{
    return FindByNumber(RoomInstance->Rounds, RoundNumber());
}

WaveInstance* ActiveGameplay::GetCurrentWaveInstance() const
{
    RoundInstance* round = GetCurrentRoundInstance();
    // Waves are looked up by number, so WaveIdx 0 finds wave 1. Without a current round the result
    // is null.
    return round ? FindByNumber(round->Waves, WaveIdx + 1) : nullptr;
}

} // namespace GameLogic
