#pragma once

#include "content/characters/CharacterTemplate.h"
#include "content/characters/CharacterType.h"
#include "content/combat/CollectibleType.h"
#include "content/items/ItemTemplate.h"
#include "content/powerups/PowerupType.h"
#include "core/pools/IInstanceProvider.h"
#include "core/time/Timer.h"
#include "gameplay/characters/DamageContext.h"
#include "gameplay/locomotion/AbstractCharacterController.h"
#include "gameplay/skills/Skill.h"

namespace Config
{
class StaticConfiguration;
}

namespace GameLogic
{

class AbstractCharacterAi;
class ActiveGameplay;
class DefaultEnemyAi;
struct CharacterInstance;
struct PowerupTemplate;
struct ProjectileLaunch;

/// An attack runs Prepare, Warmup, then ShotStart, ShotExecute and ShotCooldown for each shot.
enum class AttackPhase
{
    None,
    Prepare,
    Warmup,
    ShotStart,
    ShotExecute,
    ShotCooldown,
};

/// A fighter: the hero or an enemy. Its object is pooled, so one Character lives many lives; hold a CharacterRef to
/// tell them apart. Only the main hero is touched by powerups.
class Character final : public Component, public App::IPoolable
{
public:
    CharacterType Type{};
    std::string_view Id;
    /// The player's hero behind it; null for an enemy.
    const GameLogic::CharacterInstance* CharacterInstance = nullptr;
    const CharacterTemplate* Template = nullptr;
    GameLogic::ActiveGameplay* ActiveGameplay = nullptr;
    std::unique_ptr<AbstractCharacterController> Controller;
    /// Null for the main hero.
    AbstractCharacterAi* Ai = nullptr;
    /// Shared with the run, since the hero's skills outlive their room.
    std::shared_ptr<SkillSet> Skills;

    int Team = 0;
    bool IsMainHero = false;
    bool ShouldDestroy = false;
    std::int64_t CurrentHp = 0;
    // An enemy's, with the round's modifiers; 1 for anyone else.
    std::int64_t MaxHpOnSpawn = 1;
    std::int64_t DamageOnSpawn = 1;
    bool HasReceivedDamage = false;
    bool HasPerformedAction = false;
    App::Timer SummonSicknessTimer;
    App::Timer DamageImmunityTimer;
    bool DamageImmunityFromDashPlus = false;
    int CoinDrops = 0;
    /// A boss or an elite sheds its coins as it is worn down.
    std::int64_t NextCoinDropHpThreshold = 0;

    const ItemTemplate* EquippedWeapon = nullptr;
    // One of each for every weapon of the template.
    std::vector<int> AmmoCounts;
    std::vector<App::Timer> ReloadTimers;

    Character* TargetCharacter = nullptr;
    /// Whom the running attack is aimed at, and where he was if he has left the room since.
    Character* AttackLockedCharacter = nullptr;
    Vector3 AttackLockedCharacterCenterPtOnDeath;
    Vector3 AttackLockedCharacterGroundPtOnDeath;

    AttackPhase CurrentAttackPhase = AttackPhase::None;
    App::Timer AttackPhaseTimer;
    App::Timer AttackMovementSpeedPenaltyTimer;
    int ShotsRemaining = 0;
    int ShotProjectilesRemaining = 0;
    int ShotProjectileTotalCount = 0;
    int ShotFrontProjectileCount = 0;
    int ShotSideProjectileCount = 0;
    // These run on from one life to the next.
    int ShotCounter = 0;
    int ShotCounterBuckshot = 0;
    int ShotCounterMultishot = 0;

    // For the tutorials.
    bool PreventAttacking = false;
    SkillType AllowedOnlyToExecuteSkill = SkillType::NONE;

    Character();
    ~Character() override;

    /// The character behind a collider; null for anything else, and for one that is dashing.
    static Character* Of(const Engine::Collider* collider);
    /// The first thing that a ray meets, if that is a character.
    static Character* FirstInLine(const Vector3& origin, const Vector3& direction, Engine::LayerMask mask);

    void OnInstantiate();
    void Inject(const Config::StaticConfiguration& configuration, GameLogic::ActiveGameplay& room);
    void OnSpawn(bool isMainHero, int team, const Vector3& pos, const Quaternion& rot, int coinDrops);
    void TickLogic(float dt);
    void RequestDestroy() { ShouldDestroy = true; }
    void CleanUpForReuse() override;
    /// Changes whenever it goes back to its pool.
    std::uint32_t SpawnGeneration() const { return m_spawnGeneration; }

    // Who it is.
    const CharacterPrefabTemplate& Model() const { return *Template->PrefabTemplate; }
    bool IsInEnemyTeam() const;
    bool IsInHeroTeam() const;
    int GetOpposingTeam() const;
    bool IsFriendlyTowardsCharacter(const Character& another) const { return another.Team == Team; }
    bool IsBoss() const { return Model().IsBoss; }
    bool IsElite() const { return Model().IsElite; }
    bool IsBossOrElite() const { return IsBoss() || IsElite(); }
    bool IsMinion() const { return IsInEnemyTeam() && !IsBossOrElite(); }
    /// 2 for an enemy boss, 1 for an elite, otherwise 0.
    int GetThreat() const;
    /// -1 for all but the main hero.
    int GetHeroIdx() const;
    App::IRandom& Random() const;
    /// The sum of these powerups' modifiers; 0 for all but the main hero.
    int PowerupModifier(std::same_as<PowerupType> auto... types) const
    {
        return IsMainHero ? (ModifierOf(types) + ...) : 0;
    }

    // Health.
    bool IsAlive() const { return !ShouldDestroy && CurrentHp > 0; }
    bool IsDead() const { return !IsAlive(); }
    std::int64_t GetMaxHp() const;
    int GetCurrentHpNormalized0100() const;
    bool IsAtFullHp() const { return CurrentHp >= GetMaxHp(); }
    bool IsImmuneToDamage() const;
    int GetDodgeChance() const { return 0; }
    /// A hit on the dead is ignored.
    void DealDamage(std::int64_t amount, DamageContext context);
    void GainHp(std::int64_t amount);

    // Body and movement.
    Vector3 Position() const { return GetTransform().Position(); }
    Vector3 Forward() const { return GetTransform().Forward(); }
    /// A zero direction changes nothing.
    void Face(const Vector3& direction);
    float GetRadius() const { return Model().ColliderRadius; }
    Vector3 GetCenterPoint() const { return Position() + Axis::Up * 1.3f; }
    float DistanceTo(const Character& other) const { return Distance(Position(), other.Position()); }
    float GetMovementSpeed() const;
    float GetMaxMovementSpeed() const { return Controller->GetMaxMovementSpeed(); }
    float GetRotationSpeed() const;
    bool CanMoveWhileShooting() const { return Template->MovementSpeedAttack > 0.0f; }
    /// The player's input as a throttle; zero for all but the main hero.
    Vector3 GetMoveVector() const;
    Vector3 GetVelocity() const { return Controller->VelocityXz; }
    bool IsMoving() const { return Controller->IsMoving(); }
    bool IsMovedExternally() const;
    bool HasExternalForce() const { return Controller->HasExternalForce(); }
    bool HasKnockbackForce() const { return Controller->HasKnockbackForce(); }
    void AddExternalForce(const Vector3& velocity);
    void AddKnockbackForce(const Vector3& velocity);
    float GetLootPickupRadius(CollectibleType type) const;
    void AssignDefaultLayer();
    /// What stops its shots and blocks its sight.
    Engine::LayerMask GetCollisionLayerMask() const;

    // Targets. The searches see the living of other teams; a `maxDist` of -1 or a radius of 0 is no limit.
    void SetTargetCharacter(Character* target);
    /// Drops every reference to one who is leaving the room.
    void LetGoOf(const Character& leaving);
    Vector3 GetDirectionToTargetCharacter() const;
    Character* GetClosestEnemy(float maxDist, bool requireLos) const;
    Character* GetClosestEnemyWithHighestThreat(float maxDist, bool requireLos) const;
    Character* GetClosestEnemyInFrontalArc(float arcDegrees, float withinRadius) const;
    /// Appends.
    void GetEnemiesInFrontalArc(const Vector3& forward, float arcDegrees, float withinRadius,
                                std::vector<Character*>& outList) const;
    void GetEnemiesWithinRadiusSortedByDistance(std::vector<Character*>& results, float maxDist, bool requireLos) const;
    bool IsCharacterInFrontArc(const Character& target, float arcDegrees, float maxRadius, bool requireLos) const;
    bool IsCharacterWithinRadius(const Character& target, float r, bool requireLos) const;
    /// Negative when `x` is the nearer.
    int CharacterDistanceComparison(const Character& x, const Character& y) const;

    // Range and sight.
    float GetAttackRange(bool extraReach) const;
    bool IsWithinAttackRange(const Character* target, bool extraReach) const;
    bool IsWithinAttackRangeAndLos(const Character* target, bool extraReach) const;
    bool EquippedWeaponCanReachTargetCharacter(bool extraReach) const;
    bool HasValidTargetCharacterForAttack(bool extraReach) const;
    bool IsRotatedEnoughForAttack(const Vector3& targetPt) const;
    bool IgnoresLineOfSight() const { return IsMinion() && EquippedWeapon->IsRangedWeapon(); }
    bool LineOfSight(const Character* toCharacter) const;
    bool LineOfSight(const Vector3& fromPos, const Character& fromCharacter, const Character* toCharacter) const;
    // Where these points would be if it faced that way.
    Vector3 GetLineOfSightOrigin(const Vector3& forward) const;
    Vector3 GetProjectileSpawnpointSecondary(const Vector3& forward) const;
    Vector3 GetLineOfSightOrigin() const { return GetLineOfSightOrigin(Forward()); }
    Vector3 GetProjectileSpawnpoint() const { return GetLineOfSightOrigin(); }
    Vector3 GetProjectileSpawnpointSecondary() const { return GetProjectileSpawnpointSecondary(Forward()); }

    // Attacking.
    bool IsAttacking() const { return CurrentAttackPhase != AttackPhase::None; }
    bool WantsToAttack() const { return Controller->WantsToAttack(); }
    bool CanStartAttacking(bool allowOngoingAttacking, bool ignoreRotation) const;
    void StartAttacking();
    void EndAttacking();
    void ChangeAttackPhase(AttackPhase phase);
    void TickAttacking();
    /// Ends the attack and any skill.
    void Interrupt();
    void RefreshAttackLocking();
    Vector3 GetDesiredForwardWhileAttacking() const;
    float GetAttackInterval() const;
    float GetAttackContactTime() const { return Model().AttackContactTime; }
    float GetWeaponWarmupDuration() const { return EquippedWeapon->WeaponWarmupDuration; }
    float GetKnockbackForce() const { return EquippedWeapon->KnockbackForce; }
    float GetProjectileSpeed(float distance) const;
    std::int64_t GetWeaponDamage() const;
    // Percent.
    int GetCriticalHitChance() const;
    int GetCriticalHitModifier() const;

    // Weapons and ammunition. Without a slot, they mean the equipped one.
    void EquipWeapon(int idx, bool interrupt, bool tryAutoReload);
    int GetEquippedWeaponIndex() const { return m_equippedSlot; }
    bool IsWeaponEquipped(const ItemTemplate& weapon) const { return EquippedWeapon == &weapon; }
    int GetClipSize(int idx) const { return Template->Weapons.at(idx)->ClipSize; }
    int GetAmmoCount(int idx) const { return AmmoCounts.at(idx); }
    int GetAmmoCount() const { return GetAmmoCount(m_equippedSlot); }
    float GetAmmoCountNormalized01() const;
    bool IsAtFullAmmo() const { return GetAmmoCount() >= EquippedWeapon->ClipSize; }
    bool IsAtZeroAmmo() const { return GetAmmoCount() == 0; }
    void ConsumeAmmo(int idx) { AlterAmmo(idx, -1); }
    void ConsumeAmmo() { ConsumeAmmo(m_equippedSlot); }
    void GainAmmo(int amount) { AlterAmmo(m_equippedSlot, amount); }
    void ResetAmmo();
    const App::Timer& GetReloadTimer(int idx) const { return ReloadTimers.at(idx); }
    const App::Timer& GetReloadTimer() const { return GetReloadTimer(m_equippedSlot); }
    float GetReloadDuration() const { return std::max(EquippedWeapon->ReloadDuration, 0.0f); }
    bool IsReloading(int idx) const { return GetReloadTimer(idx).HasTimeLeft(); }
    bool IsReloading() const { return IsReloading(m_equippedSlot); }
    /// It takes as long as the missing share of the clip.
    void StartReloading(int idx);
    void StartReloading() { StartReloading(m_equippedSlot); }
    void EndReloading(int idx);
    void TickReloading(float dt);
    bool ShouldAutoReload(int idx) const;
    /// -1 when there is none.
    int GetFirstReloadedWeaponIdx(int exceptIdx) const;

    // Skills. It must own the one that is named.
    Skill& GetSkillInstance(SkillType type) const { return *Skills->Get(type); }
    /// Whether its template lists the skill.
    bool HasSkill(SkillType type) const;
    void TryStartSkill(SkillType type, const Vector3& manualDir = {});
    bool IsExecutingSkill() const;
    bool IsExecutingSkill(SkillType type) const;
    void TickSkills(float dt);
    void EndSkills();
    void ResetSkills();
    void ResetSkill(SkillType type);
    std::int64_t GetSkillDamage(SkillType type, bool useFirstHitMultiplier) const;
    float GetSkillCooldown(SkillType type) const;
    int GetSkillCharges(SkillType type) const;

private:
    int ModifierOf(PowerupType type) const;
    const PowerupTemplate* HighestTierHeld(std::initializer_list<PowerupType> highestFirst) const;

    void SpawnWithHp();
    void SpawnWithSkills();
    void SpawnWithWeapons();

    bool IsLivingEnemy(const Character& other) const { return other.Team != Team && other.IsAlive(); }
    bool IsEnemyInReach(const Character& other, float maxDist, bool requireLos) const;
    bool IsInArc(const Vector3& forward, float arcDegrees, const Character& other) const;

    // Each gives the phase to go on with.
    AttackPhase PrepareAttack();
    AttackPhase BeginShot();
    AttackPhase LoadShot();
    AttackPhase ExecuteShot();
    AttackPhase FinishCooldown();

    void ComposeShot();
    bool Strike();
    void FireProjectile();
    void SpreadForHero(ProjectileLaunch& launch) const;
    void SpreadByWeapon(ProjectileLaunch& launch) const;
    float HeroProjectileYaw() const;
    void AlterAmmo(int idx, int change);

    int CoinMagnetBonus() const;
    std::int64_t Mitigate(std::int64_t amount, DamageContext& context) const;
    void DropCoin(float distanceFactor, float delay);
    void Die();

    /// Room for the mind that each life gets anew.
    std::unique_ptr<std::optional<DefaultEnemyAi>> m_ai;
    int m_equippedSlot = -1;
    std::uint32_t m_spawnGeneration = 0;
};

/// One life of a pooled character. It goes null when he leaves the room, however soon his object is used again.
class CharacterRef
{
public:
    CharacterRef() = default;
    explicit CharacterRef(Character* character)
        : m_character(character), m_generation(character ? character->SpawnGeneration() : 0)
    {
    }

    Character* Get() const
    {
        return m_character && m_character->SpawnGeneration() == m_generation ? m_character : nullptr;
    }
    bool operator==(const CharacterRef&) const = default;

private:
    Character* m_character = nullptr;
    std::uint32_t m_generation = 0;
};

/// `value` raised by so many percent; whole numbers truncate toward zero.
template <typename T>
constexpr T AddPercent(T value, int percent)
{
    return value + value * static_cast<T>(percent) / 100;
}

} // namespace GameLogic
