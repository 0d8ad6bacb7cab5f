#pragma once

#include "content/powerups/IActivePowerups.h"
#include "core/pools/ObjectPool.h"
#include "core/pools/QuickPool.h"
#include "core/pools/TypedObjectPool.h"
#include "gameplay/characters/Character.h"
#include "gameplay/objects/AreaEffect.h"
#include "gameplay/objects/Collectible.h"
#include "gameplay/objects/Projectile.h"
#include "gameplay/room/GameplayState.h"
#include "gameplay/room/Pather.h"
#include "gameplay/room/PersistentGameplayData.h"

namespace App
{
struct RuntimeDebugParameters;
}

namespace GameLogic
{

class EnvBlock;
class Environment;

/// An enemy on its way into the room.
struct DelayedSpawn
{
    /// Seconds until its place is marked.
    float Delay = 0.0f;
    bool SpawningOngoing = false;
    /// Seconds from then until it appears.
    float SpawnDuration = 0.0f;
    std::string_view CharacterId;
    int CoinDrops = 0;
    int Team = 0;
    Vector3 Pos;
    Quaternion Rot;
};

/// A push on every character of one team near a point. It does no damage.
struct Explosion
{
    Vector3 Position;
    float Radius = 0.0f;
    int AffectedTeam = 0;
    /// Bosses and elites shrug off knockback, but not a plain push.
    bool ApplyAsKnockback = false;
    float Force = 0.0f;
    /// The force falls off to nothing at the radius.
    bool UseRelativeForce = false;
    /// No event is raised.
    bool Silent = false;
};

/// The simulation of one room, advanced in fixed steps. It draws nothing and tells the views through the EventBus.
///
/// Its objects come from pools, and keep their address and fields until the room is cleaned up. During a step they are
/// only flagged; they leave at its end. Event handlers run inside the raising call and may call back in.
class ActiveGameplay final : public IActivePowerups
{
public:
    static constexpr int AllTeams = -1;

    static PersistentGameplayData& PersistentData();

    GameLogic::GameplayState GameplayState{};
    /// Portals included.
    std::vector<EnvBlock*> EnvBlocks;
    // In the order they were spawned.
    std::vector<Character*> Characters;
    std::vector<Projectile*> Projectiles;
    std::vector<Collectible*> Collectibles;
    std::vector<AreaEffect*> AreaEffects;
    /// Still set after he has died and gone back to his pool.
    Character* MainHero = nullptr;

    Vector3 PlayerInputMoveVector;
    bool PlayerInputAimButtonPressed = false;
    std::optional<GameLogic::Pather> Pather;
    GameLogic::Environment* Environment = nullptr;
    bool HeroTeamHasPerformedAction = false;
    float HeroSwitchCooldownTimer = 0.0f;

    float EnemySpawnTimer = 0.0f;
    int RoundIdx = 0;
    int WaveIdx = -1;
    float WaveTimer = 0.0f;
    /// The last wave of the last round has begun.
    bool LastWaveSpawned = false;
    Vector3 LastKilledEnemyPos;

    /// Picked up, but not yet chosen.
    int UnclaimedPowerups = 0;
    std::shared_ptr<PowerupCounts> ActivePowerups;
    int PowerupDropCycleIdx = 0;
    int CollectiblesActivatedDuringThisRound = 0;
    /// Coins picked up in this room.
    int CoinDrops = 0;
    /// The player quit from the pause menu.
    bool ManualExit = false;

    const Config::StaticConfiguration* StaticConfiguration = nullptr;
    App::IRandom* Random = nullptr;
    GameLogic::RoomInstance* RoomInstance = nullptr;

    ActiveGameplay();
    ActiveGameplay(const ActiveGameplay&) = delete;
    ActiveGameplay& operator=(const ActiveGameplay&) = delete;

    void Inject(const Config::StaticConfiguration& configuration, App::IRandom& random);
    void Initialize(GameLogic::RoomInstance& room, std::vector<EnvBlock*> envBlocks,
                    GameLogic::Environment& environment, int startingRoundNumber);
    /// Removes everything and destroys the pools.
    void Cleanup();

    void TickLogic(float dt, const Vector3& playerInputMoveVector, bool playerInputAimButtonPressed);
    /// Does nothing once the room is over.
    void ChangeGameplayState(GameLogic::GameplayState newState);
    bool IsOver() const;
    void CheckWinCondition();

    // Where in the campaign this room lies.
    const GameLogic::RoomTemplate& RoomTemplate() const { return *RoomInstance->Template; }
    GameLogic::StageInstance& StageInstance() const { return PersistentData().StageInstance.value(); }
    const GameLogic::StageTemplate& StageTemplate() const { return *StageInstance().Template; }
    const GameLogic::EpisodeTemplate& EpisodeTemplate() const { return *StageTemplate().EpisodeTemplate; }
    int RoundCount() const { return static_cast<int>(RoomTemplate().Rounds.size()); }
    int RoundNumber() const { return RoundIdx + 1; }
    int RoomNumber() const { return RoomInstance->Number(); }
    int StageNumber() const { return StageTemplate().Number; }
    int EpisodeNumber() const { return EpisodeTemplate().Number; }
    bool IsLastRound() const { return GetCurrentRoundInstance()->IsLastRound(); }
    bool IsLastRoom() const { return StageTemplate().IsLastRoom(RoomNumber()); }
    bool IsLastStage() const { return EpisodeTemplate().IsLastStage(StageNumber()); }
    /// (1, 1) after the episode's very last room.
    std::pair<int, int> GetNextStageAndRoomNumber() const;
    Bounds GameplayBounds() const;
    // Null outside the lists.
    RoundInstance* GetCurrentRoundInstance() const;
    WaveInstance* GetCurrentWaveInstance() const;

    // Objects coming and going.
    /// A hero-team character becomes the main hero when no other lives.
    Character& SpawnCharacter(std::string_view id, int team, Vector3 pos, const Quaternion& rot,
                              const CharacterInstance* instance, bool isInitialSpawn, int coinDrops);
    Projectile& SpawnProjectile(const ProjectileLaunch& launch);
    void SpawnCollectible(CollectibleType type, const Vector3& spawnOrigin, const Vector3& pos, const Vector3& forward,
                          float spawnDelay);
    AreaEffect& SpawnAreaEffect(AreaEffectType type, const Vector3& pos, const Vector3& forward, float radius);
    void DestroyCharacter(Character& character, bool silent);
    void DestroyProjectile(Projectile& projectile);
    void DestroyCollectible(Collectible& collectible);
    void DestroyAreaEffect(AreaEffect& effect);
    void RequestDestroyProjectiles(int team);
    void TickCollectibles(float dt);
    void KillAllEnemies();

    // Waves.
    void ProceedToNextWave();
    void TickSpawning(float dt);
    void EnqueueDelayedSpawn(std::string_view id, int team, const Vector3& pos, const Quaternion& rot,
                             float spawnDuration, float delay, int coinDrops);
    bool HasDelayedSpawns() const { return !m_delayedSpawns.empty(); }
    void ClearDelayedSpawns() { m_delayedSpawns.clear(); }

    // The ends of a round and of the run.
    /// -1 drops as many powerups as the round says.
    void SpawnRoundEndRewards(const Vector3& centerPos, int overridePowerupCount = -1);
    /// Files the rewards, then changes to Victory or Defeat. Does nothing once the room is over.
    void TriggerEnd(bool victory, bool manualExit);
    void TrySwitchMainHero(int newHeroIdx, bool bypassCooldown);
    /// -1 when all are dead.
    int GetFirstPersistentHeroWithHpRemaining() const;
    /// The open portal that the hero touches, or null.
    EnvBlock* TryTriggerOpenPortal() const;
    int CountOpenPortals() const;

    // Powerups.
    void AddUnclaimedPowerup() { ++UnclaimedPowerups; }
    void ActivatePowerup(PowerupType type, bool free);
    int CountActivePowerups(PowerupType type) const override;
    bool IsPowerupActive(PowerupType type) const { return CountActivePowerups(type) > 0; }
    int GetPowerupModifier(PowerupType type) const;
    int GetPowerupModifier2(PowerupType type) const;

    // Queries. They see only living characters, and the earlier in the list wins a tie.
    int CountAliveCharacters(int team, bool includeDelayedSpawns) const;
    int CountAliveBossesOrElites(bool includeDelayedSpawns) const;
    /// NONE counts every type.
    int CountAliveCollectibles(CollectibleType type) const;
    static int GetOpposingTeam(int team);
    // A `maxDist` of 0 or less is no limit.
    Character* GetClosestCharacter(const Vector3& pos, int team, float maxDist,
                                   std::span<const CharacterRef> except = {}) const;
    Character* GetClosestCharacter(const Vector3& pos, int team, Character* except, float maxDist) const;
    /// Appends those whose edge lies within `r`.
    void GetCharactersWithinRadius(const Vector3& pos, float r, int team, std::vector<Character*>& outCharacters) const;
    /// Whether a sphere of radius `r` sent from `fromPos` meets `toCharacter` before anything else.
    static bool LineOfSight(const Vector3& fromPos, const Character& fromCharacter, const Character* toCharacter,
                            float r);
    /// From `target` through `pos`, turned at random within the arc.
    Vector3 GetRandomOppositeDirection(const Vector3& pos, const Vector3& target, float arcAngle) const;
    /// The nearest node of the path grid, and one unit further in the direction in which it lay.
    Vector3 AdjustToNearestWalkableGraphPoint(const Vector3& worldPt) const;
    void TriggerExplosion(const Explosion& explosion);

    /// Visits, first to last, the characters that `select` picks beforehand. A visit may hurt, remove or spawn
    /// characters; one that has left by its turn is skipped.
    template <typename Select, typename Visit>
    void ForEachCharacter(Select&& select, Visit&& visit)
    {
        Walk(Characters, select, visit);
    }

    template <typename Visit>
    void ForEachCharacterWithinRadius(Vector3 pos, float r, int team, Visit&& visit)
    {
        ForEachCharacter([&](const Character& each) { return IsWithinRadius(each, pos, r, team); }, visit);
    }

private:
    static bool IsWithinRadius(const Character& character, const Vector3& pos, float r, int team);

    template <typename List, typename Select, typename Visit>
    void Walk(const List& list, Select&& select, Visit&& visit)
    {
        const std::size_t first = m_walks.size();
        for (Character* character : list)
        {
            if (select(*character))
                m_walks.emplace_back(character);
        }
        for (std::size_t i = first, end = m_walks.size(); i < end; ++i)
        {
            if (Character* character = m_walks[i].Get())
                visit(*character);
        }
        m_walks.resize(first);
    }

    void BeginStep(float dt);
    void RemoveFlaggedObjects();

    void StartNextRound();
    void TickDelayedSpawns(float dt);
    void QueueSquad(WaveInstance& wave);
    Vector3 ChooseSquadAnchor() const;
    void TickWaveTimer(WaveInstance& wave, float dt);

    GameplayRewards RollRoomRewards(bool victory) const;
    void RollScrollRewards(int roundsCompleted, GameplayRewards& rewards) const;
    void ApplyImmediateEffect(PowerupType type);

    App::TypedObjectPool<Character, CharacterType> m_characterPool;
    App::ObjectPool<Projectile> m_projectilePool;
    App::QuickPoolTyped<CollectibleType, Collectible> m_collectiblePool;
    App::ObjectPool<AreaEffect> m_areaEffectPool;
    std::vector<DelayedSpawn> m_delayedSpawns;
    /// The characters of every walk under way; walks nest.
    std::vector<CharacterRef> m_walks;
};

/// The room being played; null between rooms.
ActiveGameplay* FindActiveGameplay();

/// The recording set-up where it counts, which is in the editor; otherwise null.
const App::RuntimeDebugParameters* EditorDebugParameters();

} // namespace GameLogic
