#pragma once

#include "content/Table.h"
#include "content/combat/CollectibleTemplate.h"
#include "content/combat/CollectibleType.h"

namespace Config::ConfigCollectibles
{

/// The width, in degrees, of the fan that dropped loot scatters in.
inline constexpr float LootDropArcAngle = 180.0f;

const Table<GameLogic::CollectibleType, GameLogic::CollectibleTemplate>& CollectibleTemplates();

/// Null for a value without a row.
const GameLogic::CollectibleTemplate* GetCollectibleTemplate(GameLogic::CollectibleType type);

} // namespace Config::ConfigCollectibles
