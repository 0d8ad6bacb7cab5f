#pragma once

#include "content/combat/ProjectileTemplate.h"
#include "content/items/CoreStatType.h"
#include "content/items/ItemType.h"
#include "content/items/ShotParameters.h"
#include "content/visuals/CameraShakePreset.h"
#include "core/settings/SpriteAtlasEntry.h"

#include <string>

namespace GameLogic
{

/// A kind of item that a hero wears, or an enemy's weapon. Everything after the icon concerns weapons only;
/// times are in seconds.
struct ItemTemplate
{
    std::string Id;
    std::string Name;
    std::string Description;
    GameLogic::ItemType ItemType = GameLogic::ItemType::UNSPECIFIED;
    /// The stat that grows with the item's level.
    CoreStatType CoreStatBonus = CoreStatType::NONE;
    App::SpriteAtlasEntry Icon;

    /// The cooldown after each shot.
    float AttackInterval = 0.0f;
    float AttackRange = 0.0f;
    /// Lets a blow land on a target that has just stepped out of range.
    float AttackRangeExtraReach = 0.0f;
    float WeaponWarmupDuration = 0.33f;
    bool VisualizeWarmup = false;
    int ClipSize = 0;
    /// The shots that an attack commits to.
    int MinimumShots = 0;
    float ReloadDuration = 0.33f;
    View::CameraShakePreset CameraShakeOnAttack = View::CameraShakePreset::None;
    float RecoilForce = 0.0f;
    bool ApplyRecoilDuringMovement = false;
    float KnockbackForce = 0.0f;
    bool IgnoresLineOfSight = false;
    ShotParameters ShotParams;
    /// Percent.
    int CriticalHitChance = 0;
    /// Percent of extra damage.
    int CriticalHitModifier = 0;
    float DamageMultiplier = 1.0f;

    /// Null for a melee weapon.
    const GameLogic::ProjectileTemplate* ProjectileTemplate = nullptr;

    /// Looks up the projectile. The tables hand out their templates with this already done.
    void Inject();

    GameLogic::ProjectileType ProjectileType() const { return ShotParams.ProjectileType; }
    bool IsMeleeWeapon() const { return ProjectileType() == GameLogic::ProjectileType::NONE; }
    bool IsRangedWeapon() const { return !IsMeleeWeapon(); }
};

} // namespace GameLogic
