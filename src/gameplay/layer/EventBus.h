#pragma once

#include "content/combat/SkillType.h"
#include "content/economy/ResourceType.h"
#include "content/powerups/PowerupType.h"
#include "core/Prelude.h"

#include <cstdint>

namespace GameLogic
{

class AreaEffect;
class Character;
class Collectible;
class Projectile;
struct CharacterInstance;
struct DamageContext;
struct DelayedSpawn;
struct ItemInstance;
struct ItemTemplate;
struct Player;
enum class AttackPhase;
enum class GameplayState;
enum class SkillStep;

namespace Events
{
/// On entering Warmup, ShotStart, ShotExecute (once a shot) and ShotCooldown.
using CharacterAttackStep = Event<Character&, AttackPhase>;
/// `isInitialSpawn` is true only for the hero that a room starts with.
using CharacterSpawned = Event<Character&, bool /*isInitialSpawn*/>;
using CharacterDealtDamage = Event<Character&, std::int64_t /*amount*/, const DamageContext&>;
/// The character is still in the room. Not raised when the room is cleaned up.
using CharacterPreDestroy = Event<Character&>;
/// Its effect has been applied.
using CollectibleActivated = Event<Collectible&, Character&>;
using CollectibleSpawned = Event<Collectible&>;
using CollectiblePreDestroy = Event<Collectible&>;
/// Once for each queued enemy, when its place is to be marked on the ground.
using CharacterSpawningStarted = Event<const DelayedSpawn&>;
using ExplosionTriggered = Event<const Vector3&>;
/// Never for a change to the same state.
using GameplayStateChanged = Event<GameplayState /*from*/, GameplayState /*to*/>;
using HpGained = Event<Character&>;
using ProjectileSpawned = Event<Projectile&>;
using ProjectilePreDestroy = Event<Projectile&>;
using ProjectileCollided = Event<Projectile&, const Vector3&>;
using ItemEquipped = Event<Character&, const ItemTemplate&>;
using ItemLevelUpped = Event<const CharacterInstance&, const ItemInstance&>;
using AmmoCountAltered = Event<Character&, int /*weaponIdx*/>;
/// After every change of a resource, with the change really made: it may be 0 or negative.
using ResourcesGained = Event<const Player&, ResourceType, std::int64_t /*amount*/, bool /*skipVisualization*/>;
using SkillExecutionStep = Event<Character&, SkillType, SkillStep>;
using AreaEffectSpawned = Event<AreaEffect&>;
using AreaEffectPreDestroy = Event<AreaEffect&>;
/// Before the old hero leaves and the new one comes.
using MainHeroSwitch = Event<Character&>;
/// Either may be null, and they may be the same.
using MainHeroTargetSwitch = Event<Character* /*oldTarget*/, Character* /*newTarget*/>;
using PowerupActivated = Event<PowerupType>;
} // namespace Events

/// How the simulation tells the views what happened; it never calls them. `On<Event>` takes the subscribers, and
/// `<Event>()` calls them at once, in order, in the middle of whatever raised it.
class EventBus final : public Component
{
public:
    static constexpr std::string_view FullName = "GameLogic.EventBus";

    Events::CharacterAttackStep OnCharacterAttackStep;
    Events::CharacterSpawned OnCharacterSpawned;
    Events::CharacterDealtDamage OnCharacterDealtDamage;
    Events::CharacterPreDestroy OnCharacterPreDestroy;
    Events::CollectibleActivated OnCollectibleActivated;
    Events::CollectibleSpawned OnCollectibleSpawned;
    Events::CollectiblePreDestroy OnCollectiblePreDestroy;
    Events::CharacterSpawningStarted OnCharacterSpawningStarted;
    Events::ExplosionTriggered OnExplosionTriggered;
    Events::GameplayStateChanged OnGameplayStateChanged;
    Events::HpGained OnHpGained;
    Events::ProjectileSpawned OnProjectileSpawned;
    Events::ProjectilePreDestroy OnProjectilePreDestroy;
    Events::ProjectileCollided OnProjectileCollided;
    Events::ItemEquipped OnItemEquipped;
    Events::ItemLevelUpped OnItemLevelUpped;
    Events::AmmoCountAltered OnAmmoCountAltered;
    Events::ResourcesGained OnResourcesGained;
    Events::SkillExecutionStep OnSkillExecutionStep;
    Events::AreaEffectSpawned OnAreaEffectSpawned;
    Events::AreaEffectPreDestroy OnAreaEffectPreDestroy;
    Events::MainHeroSwitch OnMainHeroSwitch;
    Events::MainHeroTargetSwitch OnMainHeroTargetSwitch;
    Events::PowerupActivated OnPowerupActivated;

    void CharacterAttackStep(Character& character, AttackPhase phase) const
    {
        OnCharacterAttackStep.Raise(character, phase);
    }
    void CharacterSpawned(Character& character, bool isInitialSpawn) const
    {
        OnCharacterSpawned.Raise(character, isInitialSpawn);
    }
    void CharacterDealtDamage(Character& victim, std::int64_t amount, const DamageContext& context) const
    {
        OnCharacterDealtDamage.Raise(victim, amount, context);
    }
    void CharacterPreDestroy(Character& character) const { OnCharacterPreDestroy.Raise(character); }
    void CollectibleActivated(Collectible& collectible, Character& activator) const
    {
        OnCollectibleActivated.Raise(collectible, activator);
    }
    void CollectibleSpawned(Collectible& collectible) const { OnCollectibleSpawned.Raise(collectible); }
    void CollectiblePreDestroy(Collectible& collectible) const { OnCollectiblePreDestroy.Raise(collectible); }
    void CharacterSpawningStarted(const DelayedSpawn& spawn) const { OnCharacterSpawningStarted.Raise(spawn); }
    void ExplosionTriggered(const Vector3& position) const { OnExplosionTriggered.Raise(position); }
    void GameplayStateChanged(GameplayState from, GameplayState to) const { OnGameplayStateChanged.Raise(from, to); }
    void HpGained(Character& character) const { OnHpGained.Raise(character); }
    void ProjectileSpawned(Projectile& projectile) const { OnProjectileSpawned.Raise(projectile); }
    void ProjectilePreDestroy(Projectile& projectile) const { OnProjectilePreDestroy.Raise(projectile); }
    void ProjectileCollided(Projectile& projectile, const Vector3& position) const
    {
        OnProjectileCollided.Raise(projectile, position);
    }
    void ItemEquipped(Character& character, const ItemTemplate& item) const { OnItemEquipped.Raise(character, item); }
    void ItemLevelUpped(const CharacterInstance& hero, const ItemInstance& item) const
    {
        OnItemLevelUpped.Raise(hero, item);
    }
    void AmmoCountAltered(Character& character, int weaponIdx) const { OnAmmoCountAltered.Raise(character, weaponIdx); }
    void ResourcesGained(const Player& player, ResourceType type, std::int64_t amount, bool skipVisualization) const
    {
        OnResourcesGained.Raise(player, type, amount, skipVisualization);
    }
    void SkillExecutionStep(Character& character, SkillType skill, SkillStep step) const
    {
        OnSkillExecutionStep.Raise(character, skill, step);
    }
    void AreaEffectSpawned(AreaEffect& effect) const { OnAreaEffectSpawned.Raise(effect); }
    void AreaEffectPreDestroy(AreaEffect& effect) const { OnAreaEffectPreDestroy.Raise(effect); }
    void MainHeroSwitch(Character& oldHero) const { OnMainHeroSwitch.Raise(oldHero); }
    void MainHeroTargetSwitch(Character* oldTarget, Character* newTarget) const
    {
        OnMainHeroTargetSwitch.Raise(oldTarget, newTarget);
    }
    void PowerupActivated(PowerupType type) const { OnPowerupActivated.Raise(type); }
};

} // namespace GameLogic
