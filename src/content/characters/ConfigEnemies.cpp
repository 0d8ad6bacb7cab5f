/*
 * Builds the fixed roster of enemies out of a fixed set of weapons. Short Gun and Plasma
 * descriptions are turned into item templates by MakeGun, the results become members of one
 * Armoury, and Enemy joins a model, its numbers and pointers to some of those weapons into a
 * character template. Enemies() owns both the Armoury and the roster as function statics, built on
 * the first call and constant afterwards. The roster refers to weapons by address, so the Armoury
 * has to be complete before the first row is built and has to stay where it is.
 */
#include "content/characters/ConfigEnemies.h"

#include <algorithm>

namespace Config::ConfigEnemies
{

using namespace GameLogic;

namespace
{

/// What sets one enemy gun apart from the next. An attack always empties the clip.
struct Gun
{
    // Zero on the guns with a clip of 1, which have no second shot to space out.
    float Interval = 0.0f;
    float Range = 0.0f;
    // Copied into both ClipSize and MinimumShots, so the two cannot drift apart.
    int Clip = 1;
    float Recoil = 0.0f;
    // EliteMetal alone replaces this default, with 5.
    float Knockback = 2.0f;
    ShotParameters Shot;
};

// Whatever Gun does not carry keeps the default of ItemTemplate, so a further setting for enemy
// guns has to be added to Gun and passed on here.
ItemTemplate MakeGun(const Gun& gun)
{
    ItemTemplate weapon{.ItemType = ItemType::Weapon,
                        .AttackInterval = gun.Interval,
                        .AttackRange = gun.Range,
                        .ClipSize = gun.Clip,
                        .MinimumShots = gun.Clip,
                        .RecoilForce = gun.Recoil,
                        .KnockbackForce = gun.Knockback,
                        .ShotParams = gun.Shot};
    // Comes after the last field is set, so that Inject works on the finished weapon.
    weapon.Inject();
    return weapon;
}

/// `count` bolts across a fan of `degrees`, `secondsApart` one after the other.
ShotParameters Plasma(ShotType type, ShotSpreadType spread, int count, float degrees, float secondsApart = 0.0f)
{
    // Both ends of ProjectileInterval are equal, which makes the gap one fixed value rather than a
    // range. With the default of 0 the bolts of a shot leave together.
    return {.ShotType = type,
            .ShotSpreadType = spread,
            .ProjectileType = ProjectileType::EnemyPlasma,
            .ProjectilesPerShot = count,
            .ProjectileInterval = {secondsApart, secondsApart},
            .ShotSpreadAngle = degrees};
}

// Members are initialised in the order of their declaration, so Grenade and Blow must stay above
// the weapons that copy them. The roster holds addresses of these members; a copy of an Armoury
// would hold other weapons than the ones the enemies point to.
struct Armoury
{
    using enum ShotType;
    using enum ShotSpreadType;

    ShotParameters Grenade{.ShotType = Arc, .ProjectileType = ProjectileType::EnemyGrenade, .ProjectilesPerShot = 1};
    ShotParameters Blow{.ShotType = Direct, .ProjectilesPerShot = 1};

    // clang-format off
    ItemTemplate BossFan     = MakeGun({.Interval = 0.5f,  .Range = 20, .Clip = 3, .Recoil = 1.5f, .Shot = Plasma(DirectDual, Even, 6, 60)});
    ItemTemplate BossStream  = MakeGun({.Interval = 0.3f,  .Range = 20, .Clip = 8, .Shot = Plasma(DirectDual, Even, 4, 14)});
    // Twelve bolts have 11 gaps of 0.03 s, so one sweep takes 0.33 s, which stays below the
    // Interval of 0.5 s.
    ItemTemplate BossSweep   = MakeGun({.Interval = 0.5f,  .Range = 30, .Clip = 3, .Recoil = 1.5f, .Shot = Plasma(DirectDual, Even, 12, 90, 0.03f)});
    ItemTemplate BossMortar  = MakeGun({.Interval = 0.25f, .Range = 30, .Clip = 6, .Shot = Grenade});

    ItemTemplate EliteBot    = MakeGun({.Interval = 0.33f, .Range = 12, .Clip = 2, .Shot = Plasma(Direct, Even, 4, 48)});
    ItemTemplate EliteHermit = MakeGun({.Interval = 0.2f,  .Range = 12, .Clip = 4, .Shot = Plasma(DirectDual, Even, 4, 40)});
    // Eight bolts have 7 gaps of 0.02 s, 0.14 s in all, again less than the Interval of 0.2 s.
    ItemTemplate EliteBoxy   = MakeGun({.Interval = 0.2f,  .Range = 12, .Clip = 3, .Shot = Plasma(Direct, Random, 8, 36, 0.02f)});
    ItemTemplate EliteMetal  = MakeGun({.Interval = 0.2f,  .Range = 12, .Clip = 2, .Recoil = 5, .Knockback = 5, .Shot = Grenade});

    ItemTemplate Grid        = MakeGun({.Interval = 0,     .Range = 8,  .Clip = 1, .Shot = Plasma(Direct, Random, 1, 4)});
    ItemTemplate Bot         = MakeGun({.Interval = 0.33f, .Range = 12, .Clip = 2, .Shot = Plasma(Direct, Random, 1, 8)});
    ItemTemplate Hermit      = MakeGun({.Interval = 0,     .Range = 12, .Clip = 1, .Shot = Plasma(DirectDual, Even, 2, 12)});
    ItemTemplate Boxy        = MakeGun({.Interval = 0.2f,  .Range = 12, .Clip = 2, .Shot = Plasma(Direct, Random, 1, 8)});
    ItemTemplate Metal       = MakeGun({.Interval = 0,     .Range = 12, .Clip = 1, .Shot = Plasma(Direct, Even, 1, 0)});
    // clang-format on

    /// Its range is where the DashAttack skill starts from.
    ItemTemplate Lunge{.ItemType = ItemType::Weapon,
                       .AttackRange = 6.0f,
                       .WeaponWarmupDuration = 0.0f,
                       .ClipSize = 1,
                       .MinimumShots = 1,
                       .ShotParams = Blow};
    ItemTemplate Punch{.ItemType = ItemType::Weapon,
                       .AttackRange = 2.0f,
                       .AttackRangeExtraReach = 0.5f,
                       .WeaponWarmupDuration = 0.2f,
                       .ClipSize = 1,
                       .MinimumShots = 1,
                       .KnockbackForce = 5.0f,
                       .ShotParams = Blow};
};

/// An enemy's id is the name of its model. It has one speed, and stands still to attack.
CharacterTemplate Enemy(CharacterPrefab model, CharacterAi ai, std::int64_t health, std::int64_t attack, float speed,
                        App::MinMax wait, std::vector<const ItemTemplate*> weapons, std::vector<SkillType> skills = {})
{
    // Renaming a CharacterPrefab value also changes the id that the enemy is looked up by.
    CharacterTemplate enemy{.Id = std::string(EnumName(model)),
                            .Prefab = model,
                            .Ai = ai,
                            .Health = health,
                            .Attack = attack,
                            .MovementSpeedDefault = speed,
                            .MovementSpeedPursue = speed,
                            .Weapons = std::move(weapons),
                            .WaitBetweenAttacks = wait,
                            .Skills = std::move(skills)};
    enemy.Inject();
    return enemy;
}

} // namespace

// Each call returns the same vector, so references to its rows stay valid between calls. A new
// enemy needs a CharacterPrefab value, a weapon in Armoury and a row here.
const std::vector<CharacterTemplate>& Enemies()
{
    using enum CharacterPrefab;
    using enum CharacterAi;
    // Has to be static and to stand above the roster: the rows keep addresses such as
    // &arms.BossFan, which would dangle if arms ended with the call. Being constructed first, it
    // is also destroyed after the roster.
    static const Armoury arms;

    // clang-format off
    static const std::vector<CharacterTemplate> enemies{
        //    model            behaviour       health attack speed  wait (s)        weapons
        Enemy(Boss001Nexus,    BossPest,         8000, 50,   6.0f, {2.0f,  3.0f},  {&arms.BossFan}),
        Enemy(Boss002Blast,    BossPest,         8000, 50,   6.0f, {2.0f,  3.0f},  {&arms.BossStream, &arms.BossFan}),
        Enemy(Boss003Gripper,  BossPest,         8000, 50,   5.0f, {2.0f,  3.0f},  {&arms.BossSweep, &arms.BossMortar}),
        Enemy(Boss004Tanker,   BossPest,         8000, 50,   5.0f, {2.0f,  3.0f},  {&arms.BossMortar}),
        Enemy(Elite001Bot,     EnemyShooter,     6000, 40,   6.0f, {0.75f, 1.25f}, {&arms.EliteBot}),
        Enemy(Elite002Hermit,  EnemyShooter,     6000, 40,   6.0f, {1.0f,  1.5f},  {&arms.EliteHermit}),
        Enemy(Elite003Boxy,    EnemyShooter,     6000, 40,   6.0f, {2.0f,  2.5f},  {&arms.EliteBoxy}),
        Enemy(Elite004Metal,   EnemyShooter,     6000, 60,   6.0f, {2.0f,  3.0f},  {&arms.EliteMetal}),
        Enemy(Minion000Grid,   EnemyShooter,      240, 20,   2.0f, {2.5f,  3.5f},  {&arms.Grid}),
        Enemy(Minion001Bot,    EnemyShooter,      240, 30,   2.0f, {2.5f,  3.5f},  {&arms.Bot}),
        Enemy(Minion002Hermit, EnemyShooter,      240, 30,   2.0f, {2.5f,  3.5f},  {&arms.Hermit}),
        Enemy(Minion003Boxy,   EnemyShooter,      240, 30,   3.0f, {2.5f,  3.5f},  {&arms.Boxy}),
        Enemy(Minion004Metal,  EnemyShooter,      240, 30,   2.0f, {2.5f,  3.5f},  {&arms.Metal}),
        Enemy(MeleeBot001,     EnemyMelee,        300, 40,   2.5f, {2.0f,  3.0f},  {&arms.Lunge}, {SkillType::DashAttack}),
        Enemy(MeleeBot002,     EnemyMeleeSimple,  300, 40,   3.5f, {0.2f,  0.2f},  {&arms.Punch}),
    };
    // clang-format on
    return enemies;
}

} // namespace Config::ConfigEnemies
