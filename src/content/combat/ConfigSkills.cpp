/*
 * Holds the numbers of each skill in one constant table that is built on first use; a lookup
 * returns a reference into it.
 */
#include "content/combat/ConfigSkills.h"

namespace Config::ConfigSkills
{

using namespace GameLogic;
using App::SpriteAtlasId::Gameplay;

const Table<SkillType, SkillTemplate>& SkillTemplates()
{
    // A skill fills in just the fields that concern it. Barrage fires 4 grenades with 3 gaps of
    // 0.05 s, so the volley takes 0.15 s. Dash covers 4 units in 0.13 s, about 31 units a second.
    // With an attack stat of 100, a Sawblade deals 70 on its first hit on an enemy and 30 on a
    // later one, with 0.1 s between hits.
    static const Table<SkillType, SkillTemplate> table{
        {SkillType::NONE, {}},
        {SkillType::Barrage,
         {.Name = "Barrage",
          .Description = "Fire a volley of grenades towards enemies in vicinity.",
          .CooldownDuration = 6.0f,
          .Interval = 0.05f,
          .ProjectileType = ProjectileType::Grenade,
          .ProjectileCount = 4,
          .KnockbackForce = 4.5f,
          .Range = 16.0f,
          .DamageMultiplier = 1.0f,
          .Icon = {Gameplay, "picto_missile"}}},
        {SkillType::Dash,
         {.Name = "Dash",
          .Description = "Rapidly dash forwards.",
          .CooldownDuration = 6.0f,
          .Duration = 0.13f,
          .Distance = 4.0f,
          .Easing = App::Easing::Function::LINEAR,
          .DamageMultiplier = 1.0f,
          .Icon = {Gameplay, "picto_arrows_rw"}}},
        {SkillType::DashAttack,
         {.AnticipationDuration = 1.0f,
          .Duration = 0.26f,
          .Distance = 5.0f,
          .Easing = App::Easing::Function::OUT_CUBIC,
          .KnockbackForce = 5.0f}},
        {SkillType::Sawblade,
         {.Name = "Sawblade",
          .Description = "Launch a massive sawblade towards the current target, dealing area damage.",
          .CooldownDuration = 6.0f,
          .RecoilForce = 2.0f,
          .DamageMultiplier = 0.3f,
          .DamageMultiplierFirstHit = 0.7f,
          .Icon = {Gameplay, "picto_vortex"},
          .Radius = 2.0f,
          .DamageTickInterval = 0.1f}},
    };
    return table;
}

const SkillTemplate& GetSkillTemplate(SkillType type)
{
    return SkillTemplates().Get(type);
}

} // namespace Config::ConfigSkills
