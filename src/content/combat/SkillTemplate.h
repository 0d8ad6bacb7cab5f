#pragma once

#include "content/combat/ProjectileType.h"
#include "core/math/Easing.h"
#include "core/settings/SpriteAtlasEntry.h"

#include <string>

namespace GameLogic
{

/// The numbers of one skill; each skill reads those that concern it. Times are in seconds.
struct SkillTemplate
{
    std::string Name;
    std::string Description;
    /// The wind-up before a lunge.
    float AnticipationDuration = 0.0f;
    /// The recharge time of one charge.
    float CooldownDuration = 0.0f;
    // The time, length and progress curve of a dash.
    float Duration = 0.0f;
    float Distance = 0.0f;
    App::Easing::Function Easing = App::Easing::Function::LINEAR;
    /// Between the shots of a volley.
    float Interval = 0.0f;
    GameLogic::ProjectileType ProjectileType = GameLogic::ProjectileType::NONE;
    int ProjectileCount = 0;
    float KnockbackForce = 0.0f;
    float RecoilForce = 0.0f;
    /// How far away targets are sought.
    float Range = 0.0f;
    /// Of the hero's attack stat.
    float DamageMultiplier = 0.0f;
    /// The same, for a blade's first hit on each enemy.
    float DamageMultiplierFirstHit = 0.0f;
    App::SpriteAtlasEntry Icon;
    bool DebugVisualizationEnabled = false;
    // The reach of a blade, and the time between its hits.
    float Radius = 0.0f;
    float DamageTickInterval = 0.0f;
};

} // namespace GameLogic
