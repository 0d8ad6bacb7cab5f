#pragma once

#include "content/Table.h"
#include "content/combat/ProjectileTemplate.h"
#include "content/combat/ProjectileType.h"

namespace Config::ConfigProjectiles
{

const Table<GameLogic::ProjectileType, GameLogic::ProjectileTemplate>& ProjectileTemplates();

/// Null for a value without a row.
const GameLogic::ProjectileTemplate* GetProjectileTemplate(GameLogic::ProjectileType type);

} // namespace Config::ConfigProjectiles
