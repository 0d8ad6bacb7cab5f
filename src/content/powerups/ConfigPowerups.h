#pragma once

#include "content/Table.h"
#include "content/powerups/PowerupTemplate.h"

#include <array>
#include <vector>

namespace Config::ConfigPowerups
{

/// The categories of a run's successive choices; it wraps round.
inline constexpr std::array DropCycle{GameLogic::PowerupCategory::Basic, GameLogic::PowerupCategory::Unique,
                                      GameLogic::PowerupCategory::Basic, GameLogic::PowerupCategory::Basic};

/// The choice that opens a run.
inline constexpr std::array StarterDropTable{GameLogic::PowerupType::Barrage1, GameLogic::PowerupType::Sawblade1};

/// Percent chance that a slot of a basic choice offers a unique powerup instead.
inline constexpr int UniqueDropChance = 2;

const Table<GameLogic::PowerupType, GameLogic::PowerupTemplate>& Powerups();

/// The candidates of a choice, before their limits and requirements are tested.
const Table<GameLogic::PowerupCategory, std::vector<GameLogic::PowerupType>>& DropTablesByCategory();

/// Every powerup but NONE, in the order of PowerupSorter.
const std::vector<GameLogic::PowerupType>& AllPowerupsSorted();

/// Throws for a value without a row.
const GameLogic::PowerupTemplate& GetPowerupTemplate(GameLogic::PowerupType type);

/// Negative when `x` is shown first: unique before basic, then by name, then by level.
int PowerupSorter(GameLogic::PowerupType x, GameLogic::PowerupType y);

} // namespace Config::ConfigPowerups
