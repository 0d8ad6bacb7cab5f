/*
 * Brings objects into the room and takes them out again. A spawn takes an object from its pool,
 * sets it up, lists it and only then raises its event, so handlers meet a finished, listed object.
 * Removal runs the other way: the event is raised while the object is still listed, then it is
 * unlisted and returned to the pool. The lists hold plain pointers into the pools, so an object
 * must never be returned while still listed.
 */
#include "content/ConfigGameplay.h"
#include "content/RuntimeDebugParameters.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{
namespace
{

using namespace Config::ConfigGameplay;

/// Just clear of the ground.
constexpr float LowestSpawnHeight = 0.02f;

bool IsDropped(CollectibleType type)
{
    const App::RuntimeDebugParameters* debug = EditorDebugParameters();
    // Without debug parameters everything drops. With them, any type other than coin or health orb
    // obeys the powerup switch.
    return !debug || (type == CollectibleType::Coin        ? debug->CoinDropsEnabled
                      : type == CollectibleType::HealthOrb ? debug->HealthDropsEnabled
                                                           : debug->PowerupDropsEnabled);
}

// The pool is keyed by a runtime type, but creating an object needs its class at compile time;
// this switch ties the two together. NONE ends in the exception.
Collectible& TakeCollectible(App::QuickPoolTyped<CollectibleType, Collectible>& pool, CollectibleType type)
{
    switch (type)
    {
    case CollectibleType::Coin: return pool.Get<CoinCollectible>(type);
    case CollectibleType::HealthOrb: return pool.Get<HealthOrbCollectible>(type);
    case CollectibleType::Powerup: return pool.Get<PowerupCollectible>(type);
    case CollectibleType::NONE: break;
    }
    throw std::invalid_argument("There is no collectible of type " + App::ToText(type));
}

} // namespace

Character& ActiveGameplay::SpawnCharacter(std::string_view id, int team, Vector3 pos, const Quaternion& rot,
                                          const CharacterInstance* instance, bool isInitialSpawn, int coinDrops)
{
    // Counted before the newcomer is listed, so it does not count itself. A second hero-team
    // character beside a living hero becomes a bot and leaves MainHero alone.
    const bool isMainHero = team == HeroTeam && CountAliveCharacters(HeroTeam, false) == 0;
    Character& character = m_characterPool.GetObject(isMainHero ? CharacterType::Player : CharacterType::Bot);
    // A pooled object still carries the fields of its last use, so its identity is replaced before
    // OnSpawn runs.
    character.Id = id;
    character.CharacterInstance = instance;
    character.Inject(*StaticConfiguration, *this);
    // A height of 0 is raised to 0.02, while 1.5 stays as it is.
    pos.y = std::max(pos.y, LowestSpawnHeight);
    character.OnSpawn(isMainHero, team, pos, rot, coinDrops);

    character.Owner().SetActive(true);
    Characters.push_back(&character);
    // Set before the event, so that its handlers already find the new hero.
    if (isMainHero)
        MainHero = &character;
    Binder::EventBus->CharacterSpawned(character, isInitialSpawn);
    return character;
}

Projectile& ActiveGameplay::SpawnProjectile(const ProjectileLaunch& launch)
{
    Projectile& projectile = m_projectilePool.GetObject();
    projectile.Type = launch.Type;
    projectile.Inject(*this);
    projectile.OnSpawn(launch);
    Projectiles.push_back(&projectile);
    Binder::EventBus->ProjectileSpawned(projectile);
    return projectile;
}

void ActiveGameplay::SpawnCollectible(CollectibleType type, const Vector3& spawnOrigin, const Vector3& pos,
                                      const Vector3& forward, float spawnDelay)
{
    // Checked before the pool is touched. A suppressed drop leaves no object and raises no event,
    // which is why nothing is returned to the caller.
    if (!IsDropped(type))
        return;
    Collectible& collectible = TakeCollectible(m_collectiblePool, type);
    collectible.Type = type;
    collectible.Inject(*this);
    collectible.OnSpawn(spawnOrigin, pos, forward, spawnDelay);
    Collectibles.push_back(&collectible);
    Binder::EventBus->CollectibleSpawned(collectible);
}

AreaEffect& ActiveGameplay::SpawnAreaEffect(AreaEffectType type, const Vector3& pos, const Vector3& forward,
                                            float radius)
{
    AreaEffect& effect = m_areaEffectPool.GetObject();
    effect.Type = type;
    effect.ActiveGameplay = this;
    effect.OnSpawn(pos, forward, radius);
    AreaEffects.push_back(&effect);
    Binder::EventBus->AreaEffectSpawned(effect);
    return effect;
}

void ActiveGameplay::DestroyCharacter(Character& character, bool silent)
{
    // Silence only skips the event; the references are cut either way.
    if (!silent)
        Binder::EventBus->CharacterPreDestroy(character);

    // The pool may hand the same object out again, so a pointer left behind would then aim at a
    // different character.
    ForEachCharacter([&](const Character& each)
                     { return each.TargetCharacter == &character || each.AttackLockedCharacter == &character; },
                     [&](Character& each) { each.LetGoOf(character); });
    for (Projectile* projectile : Projectiles)
    {
        if (projectile->TargetCharacter == &character)
            projectile->ClearTargetCharacter();
    }
    // Erasing keeps the others in spawn order, on which ties in the queries depend. It also
    // invalidates iterators into the list, so code that may end up here must go through
    // ForEachCharacter instead of looping over Characters directly.
    std::erase(Characters, &character);
    m_characterPool.ReturnObject(character, character.Type);
}

void ActiveGameplay::DestroyProjectile(Projectile& projectile)
{
    Binder::EventBus->ProjectilePreDestroy(projectile);
    std::erase(Projectiles, &projectile);
    m_projectilePool.ReturnObject(projectile);
}

void ActiveGameplay::DestroyCollectible(Collectible& collectible)
{
    Binder::EventBus->CollectiblePreDestroy(collectible);
    std::erase(Collectibles, &collectible);
    // Type is the key the object was taken under, so it must not change while the collectible is
    // in use.
    m_collectiblePool.Return(collectible.Type, collectible);
}

void ActiveGameplay::DestroyAreaEffect(AreaEffect& effect)
{
    Binder::EventBus->AreaEffectPreDestroy(effect);
    std::erase(AreaEffects, &effect);
    m_areaEffectPool.ReturnObject(effect);
}

// Only asks each projectile to go, because DestroyProjectile would erase from the very list being
// looped over.
void ActiveGameplay::RequestDestroyProjectiles(int team)
{
    for (Projectile* projectile : Projectiles)
    {
        if (team == AllTeams || projectile->Team == team)
            projectile->RequestDestroy(false);
    }
}

void ActiveGameplay::KillAllEnemies()
{
    // Walks from the newest enemy to the oldest, which ForEachCharacter cannot do. The enemies are
    // picked beforehand, so any that a death spawns are not hit. They take ordinary damage to the
    // amount of their full HP instead of being removed directly.
    Walk(Characters | std::views::reverse, std::mem_fn(&Character::IsInEnemyTeam),
         [](Character& enemy) { enemy.DealDamage(enemy.GetMaxHp(), {}); });
}

} // namespace GameLogic
