#pragma once

#include "content/Table.h"
#include "content/combat/SawbladeParameters.h"
#include "content/combat/SkillTemplate.h"
#include "content/combat/SkillType.h"

namespace Config::ConfigSkills
{

/// Skills are aimed by hand instead of fired by a click on their button.
inline constexpr bool ManualTargetingEnabled = false;

inline constexpr GameLogic::SawbladeParameters SawbladeDefaultParameters{
    .ThrowDistance = {4.0f, 12.0f},
    .ThrowDuration = 0.5f,
    .ThrowEasing = App::Easing::Function::OUT_QUAD,
    .StayDuration = 0.5f,
    .BounceDuration = 1.0f,
    .BounceEasing = App::Easing::Function::OUT_QUAD,
    .ReturnDuration = 0.5f,
    .ReturnEasing = App::Easing::Function::IN_CUBIC,
    .MultiProjectileSpawnInterval = 0.15f,
    .MaxBounceCount = 1,
};

const Table<GameLogic::SkillType, GameLogic::SkillTemplate>& SkillTemplates();

/// Throws for a value without a row.
const GameLogic::SkillTemplate& GetSkillTemplate(GameLogic::SkillType type);

} // namespace Config::ConfigSkills
