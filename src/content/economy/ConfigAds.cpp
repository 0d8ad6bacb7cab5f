/*
 * Defines the rewarded video placements, each with its daily limit, cooldown and reward.
 */
#include "content/economy/ConfigAds.h"

#include "content/economy/RewardFactory.h"

namespace Config::ConfigAds
{

using namespace GameLogic;

const Table<std::string, AdPlacementConfig>& AdPlacementConfigs()
{
    // Static and declared before the table, because the row stores its address and does not own
    // the reward.
    static const ResourceRewardTemplate energy = RewardFactory::ResourceRewardTemplate(ResourceType::Energy, 5);
    static const Table<std::string, AdPlacementConfig> table{
        {EnergyRefill, {.CooldownSeconds = 22 * 60 * 60, .WatchLimit = 5, .RewardTemplate = &energy}},
    };
    return table;
}

const AdPlacementConfig& GetAdPlacementConfig(const std::string& id)
{
    return AdPlacementConfigs().Get(id);
}

} // namespace Config::ConfigAds
