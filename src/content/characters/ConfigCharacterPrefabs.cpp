/*
 * Describes each character model by its muzzle points, size, rank and timing. A row lists what is
 * particular to the model, and a rank function then adds what the rank has in common. The finished
 * rows sit in one static table, which GetTemplate searches. CharacterTemplate::Inject keeps the
 * pointer it gets, so the rows must stay where they are.
 */
#include "content/characters/ConfigCharacterPrefabs.h"

namespace Config::ConfigCharacterPrefabs
{

using namespace GameLogic;
using View::EffectType;

namespace
{

// Each of these adds what all models of a rank have in common.

CharacterPrefabTemplate Boss(CharacterPrefabTemplate model)
{
    // The rank is applied after the row's own values, so anything a row sets for these five fields
    // is overwritten. Collider radius and indicator scale are not among them, and boss rows give
    // their own.
    model.IsBoss = true;
    model.AlwaysLookAtTarget = true;
    // Bosses swell by a tenth when hit, half of the default 1.2.
    model.DamageBounceScale = 1.1f;
    model.DropshadowScale = 2.0f;
    model.MuzzleFx = EffectType::MuzzleFxEnemy;
    return model;
}

CharacterPrefabTemplate Elite(CharacterPrefabTemplate model)
{
    model.IsElite = true;
    // Replaces the default of 0.5 and also whatever the row says, so an elite of another width
    // needs this line changed or a value set after the call.
    model.ColliderRadius = 1.0f;
    model.DamageBounceScale = 1.1f;
    // AlwaysLookAtTarget is not set for the rank. Rows that want it say so, and Elite004Metal goes
    // without.
    model.IndicatorScale = 1.6f;
    model.MuzzleFx = EffectType::MuzzleFxEnemy;
    return model;
}

CharacterPrefabTemplate Minion(CharacterPrefabTemplate model)
{
    // Minions keep the default collider radius of 0.5, bounce of 1.2 and shadow scale of 1, as
    // neither this function nor their rows set them. Facing the target is again left to the row.
    model.IndicatorScale = 1.3f;
    model.MuzzleFx = EffectType::MuzzleFxEnemy;
    return model;
}

CharacterPrefabTemplate MeleeBot(CharacterPrefabTemplate model)
{
    // Set for the whole rank, so the rows need not repeat it. MuzzleFx is left at NONE, unlike in
    // the other ranks.
    model.AlwaysLookAtTarget = true;
    model.IndicatorScale = 1.3f;
    return model;
}

} // namespace

const Table<CharacterPrefab, CharacterPrefabTemplate>& Templates()
{
    using enum CharacterPrefab;
    // Designated initializers must follow the order in which CharacterPrefabTemplate declares its
    // fields, or the row does not compile. Paired muzzles mirror each other in x, as 1.05 and
    // -1.05 for Boss001Nexus. Where the second is left out, as for Boss004Tanker, it stays at the
    // character's local origin. A row without AttackContactTime has 0, which puts the first
    // projectile at the start of the shot's animation. Hero001 passes through no rank function and
    // so names its own muzzle effect.
    static const Table<CharacterPrefab, CharacterPrefabTemplate> table{
        {Boss001Nexus, Boss({.ProjectileSpawnpoint = {1.05f, 1.8f, 3.0f},
                             .ProjectileSpawnpointSecondary = {-1.05f, 1.8f, 3.0f},
                             .ColliderRadius = 1.5f,
                             .AvatarScale = 1.4f,
                             .IndicatorScale = 2.5f,
                             .AttackContactTime = 0.33f})},
        {Boss002Blast, Boss({.ProjectileSpawnpoint = {0.5f, 2.0f, 2.0f},
                             .ProjectileSpawnpointSecondary = {-0.5f, 2.0f, 2.0f},
                             .ColliderRadius = 1.5f,
                             .AvatarScale = 1.5f,
                             .IndicatorScale = 2.4f})},
        {Boss003Gripper, Boss({.ProjectileSpawnpoint = {1.15f, 2.8f, 0.65f},
                               .ProjectileSpawnpointSecondary = {-1.15f, 2.8f, 0.65f},
                               .ColliderRadius = 1.5f,
                               .AvatarScale = 1.5f,
                               .IndicatorScale = 2.4f})},
        {Boss004Tanker, Boss({.ProjectileSpawnpoint = {0.0f, 1.5f, 2.0f},
                              .ColliderRadius = 1.6f,
                              .AvatarScale = 1.25f,
                              .IndicatorScale = 2.4f})},

        {Elite001Bot, Elite({.ProjectileSpawnpoint = {0.0f, 2.5f, 2.2f},
                             .AlwaysLookAtTarget = true,
                             .AvatarScale = 1.4f,
                             .DropshadowScale = 1.5f,
                             .AttackContactTime = 0.66f})},
        {Elite002Hermit, Elite({.ProjectileSpawnpoint = {0.2f, 0.5f, 0.7f},
                                .ProjectileSpawnpointSecondary = {-0.2f, 0.5f, 0.7f},
                                .AlwaysLookAtTarget = true,
                                .AvatarScale = 1.8f,
                                .DropshadowScale = 1.3f})},
        {Elite003Boxy, Elite({.ProjectileSpawnpoint = {0.0f, 3.0f, 0.5f},
                              .AlwaysLookAtTarget = true,
                              .AvatarScale = 2.2f,
                              .DropshadowScale = 1.3f,
                              .AttackContactTime = 0.21f})},
        {Elite004Metal, Elite({.ProjectileSpawnpoint = {0.2f, 2.4f, 1.6f},
                               .AvatarScale = 1.5f,
                               .DropshadowScale = 1.5f,
                               .AttackContactTime = 0.33f})},

        {Hero001,
         {.ProjectileSpawnpoint = {0.17f, 1.45f, 0.85f},
          .AvatarScale = 3.0f,
          .DropshadowScale = 1.5f,
          .MuzzleFx = EffectType::MuzzleFxHero}},

        {Minion000Grid, Minion({.ProjectileSpawnpoint = {0.0f, 1.5f, 1.82f},
                                .AlwaysLookAtTarget = true,
                                .AvatarScale = 1.2f,
                                .AttackContactTime = 0.33f})},
        {Minion001Bot, Minion({.ProjectileSpawnpoint = {0.0f, 1.5f, 1.5f},
                               .AlwaysLookAtTarget = true,
                               .AvatarScale = 0.9f,
                               .AttackContactTime = 0.66f})},
        {Minion002Hermit, Minion({.ProjectileSpawnpoint = {0.1f, 0.5f, 0.6f},
                                  .ProjectileSpawnpointSecondary = {-0.1f, 0.5f, 0.6f},
                                  .AlwaysLookAtTarget = true,
                                  .AvatarScale = 1.3f})},
        {Minion003Boxy, Minion({.ProjectileSpawnpoint = {0.0f, 2.3f, 0.27f},
                                .AlwaysLookAtTarget = true,
                                .AvatarScale = 1.5f,
                                .AttackContactTime = 0.13f})},
        {Minion004Metal,
         Minion({.ProjectileSpawnpoint = {0.3f, 1.6f, 1.2f}, .AvatarScale = 1.1f, .AttackContactTime = 0.33f})},

        {MeleeBot001, MeleeBot({.AvatarScale = 2.0f})},
        {MeleeBot002, MeleeBot({.AvatarScale = 2.0f, .AttackContactTime = 0.2f})},
        {MeleeBot00_Instanced, MeleeBot({.AvatarScale = 1.9f})},
    };
    return table;
}

const CharacterPrefabTemplate* GetTemplate(CharacterPrefab prefab)
{
    // The pointer leads into the static table, so callers neither own nor free it. A prefab
    // without a row gives null.
    return Templates().Find(prefab);
}

} // namespace Config::ConfigCharacterPrefabs
