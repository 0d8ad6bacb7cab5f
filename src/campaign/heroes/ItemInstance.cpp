#include "campaign/heroes/ItemInstance.h"

#include "campaign/profile/Player.h"
#include "content/StaticConfiguration.h"
#include "content/economy/ConfigBalance.h"
#include "content/items/ConfigItems.h"

namespace GameLogic
{

namespace Balance = Config::ConfigBalance;

void ItemInstance::Inject(const Config::StaticConfiguration& config)
{
    Template = &config.ItemResources.GetEntry(ItemId);
}

const ItemTypeConfig& ItemInstance::TypeConfig() const
{
    return Config::ConfigItems::GetItemTypeConfig(Type());
}

int ItemInstance::GetMaxLevel() const
{
    return Balance::ItemMaxLevel;
}

bool ItemInstance::HasEnoughResourcesForLevelUp(const Player& player) const
{
    const ResourceInventory& held = player.Resources;
    return held.HasEnoughResources(ResourceType::Coin, Balance::CoinsRequiredForItemLevelUp(player, Level)) &&
           held.HasEnoughResources(TypeConfig().UpgradeScroll, Balance::ScrollsRequiredForItemLevelUp(player, Level));
}

bool ItemInstance::CanLevelUp(const Player& player, bool ignoreResources) const
{
    return !IsAtMaxLevel() && (ignoreResources || HasEnoughResourcesForLevelUp(player));
}

std::int64_t ItemInstance::GetCoreStatValue(std::optional<int> overrideLevel) const
{
    return Balance::ItemPowerCurve(Template->CoreStatBonus, Rarity, overrideLevel.value_or(Level));
}

std::pair<CoreStatType, std::int64_t> ItemInstance::GetCoreStatInfo(std::optional<int> overrideLevel) const
{
    return {Template->CoreStatBonus, GetCoreStatValue(overrideLevel)};
}

} // namespace GameLogic
