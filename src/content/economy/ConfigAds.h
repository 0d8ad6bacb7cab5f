#pragma once

#include "content/Table.h"
#include "content/economy/RewardTemplate.h"

#include <cstdint>
#include <string>

namespace Config::ConfigAds
{

inline constexpr const char* EnergyRefill = "EnergyRefill";

/// One place in the game where a rewarded video is offered.
struct AdPlacementConfig
{
    /// Once the day's limit is reached, counted from that day's reset.
    std::int64_t CooldownSeconds = 0;
    /// Views a day.
    int WatchLimit = 0;
    const GameLogic::RewardTemplate* RewardTemplate = nullptr;
};

const Table<std::string, AdPlacementConfig>& AdPlacementConfigs();

/// Throws for an id without a row.
const AdPlacementConfig& GetAdPlacementConfig(const std::string& id);

} // namespace Config::ConfigAds
