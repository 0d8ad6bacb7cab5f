/*
 * Works out what an item adds to a stat and what its next level costs, from the constants in the
 * header.
 */
#include "content/economy/ConfigBalance.h"

#include "campaign/profile/Player.h"

#include <algorithm>
#include <span>

namespace Config::ConfigBalance
{

using GameLogic::CoreStatType;

namespace
{

std::int64_t LevelUpCost(std::span<const std::int64_t> costs, const GameLogic::Player& player, int level)
{
    // Comes before the table lookup, so the free first level-up holds at whatever level the item
    // is.
    if (player.Metadata.ItemLevelUpCount == 0)
        return 0;
    // Levels outside the table use its nearest end: scroll costs have 20 entries, so level 25 pays
    // the last one, 10. The table must not be empty, or the upper bound would fall below the
    // lower.
    return costs[std::clamp(level, 0, static_cast<int>(costs.size()) - 1)];
}

} // namespace

std::int64_t ItemPowerCurve(CoreStatType coreStat, int rarity, int level)
{
    if (coreStat == CoreStatType::Attack)
        return ItemPowerCurve(rarity, level, ItemAttackPowerCurveBaseValue, ItemAttackPowerCurveGrowthPerLevel,
                              ItemAttackPowerCurveRarityBonus);
    if (coreStat == CoreStatType::Health)
        return ItemPowerCurve(rarity, level, ItemHealthPowerCurveBaseValue, ItemHealthPowerCurveGrowthPerLevel,
                              ItemHealthPowerCurveRarityBonus);
    return 0;
}

std::int64_t ItemPowerCurve(int rarity, int level, std::int64_t baseValue, std::int64_t growthPerLevel,
                            std::int64_t rarityBonus)
{
    // Level and rarity both count from 1, where they add nothing. Attack at rarity 2 and level 3
    // gives 40 + 16 * 2 + 40 * 1 = 112.
    return baseValue + growthPerLevel * (std::int64_t{level} - 1) + rarityBonus * (std::int64_t{rarity} - 1);
}

std::int64_t CoinsRequiredForItemLevelUp(const GameLogic::Player& player, int level)
{
    return LevelUpCost(ItemLevelUpCoinCost, player, level);
}

std::int64_t ScrollsRequiredForItemLevelUp(const GameLogic::Player& player, int level)
{
    return LevelUpCost(ItemLevelUpMaterialCost, player, level);
}

} // namespace Config::ConfigBalance
