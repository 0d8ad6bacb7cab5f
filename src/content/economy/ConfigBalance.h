#pragma once

#include "content/items/CoreStatType.h"
#include "core/random/MinMax.h"

#include <array>
#include <cstdint>

namespace GameLogic
{
struct Player;
}

namespace Config::ConfigBalance
{

/// The coins that an ordinary enemy carries.
inline constexpr App::MinMaxInt CoinDropsEnemy{1, 2};
/// The coins that a boss or an elite carries.
inline constexpr int CoinDropsBoss = 10;

inline constexpr std::int64_t ItemAttackPowerCurveBaseValue = 40;
inline constexpr std::int64_t ItemAttackPowerCurveGrowthPerLevel = 16;
inline constexpr std::int64_t ItemAttackPowerCurveRarityBonus = 40;
inline constexpr std::int64_t ItemHealthPowerCurveBaseValue = 100;
inline constexpr std::int64_t ItemHealthPowerCurveGrowthPerLevel = 40;
inline constexpr std::int64_t ItemHealthPowerCurveRarityBonus = 100;

inline constexpr int ItemMaxLevel = 10;

// Both by the item's current level. They reach past ItemMaxLevel so that it can be raised.
// clang-format off
inline constexpr auto ItemLevelUpCoinCost = std::to_array<std::int64_t>({
        0,   100,   200,    300,    400,    500,    600,    700,    800,    900,
     1000,  1200,  1400,   1600,   1800,   2000,   2200,   2400,   2600,   2800,
     3000,  3500,  4000,   4500,   5000,   5500,   6000,   6500,   7000,   7500,
     8000,  9000, 10000,  11000,  12000,  13000,  14000,  15000,  16000,  17000,
    18000, 20000, 22000,  24000,  26000,  28000,  30000,  32000,  34000,  36000,
    38000, 42000, 46000,  50000,  54000,  58000,  62000,  66000,  70000,  74000,
    78000, 84000, 90000,  96000, 102000, 108000, 114000, 120000, 126000, 132000,
});
inline constexpr auto ItemLevelUpMaterialCost = std::to_array<std::int64_t>({
    1, 1, 1, 2, 2, 2, 3, 3, 3, 4,
    4, 4, 4, 4, 5, 5, 5, 5, 5, 10,
});
// clang-format on

/// What an item adds to its stat; 0 for NONE.
std::int64_t ItemPowerCurve(GameLogic::CoreStatType coreStat, int rarity, int level);
std::int64_t ItemPowerCurve(int rarity, int level, std::int64_t baseValue, std::int64_t growthPerLevel,
                            std::int64_t rarityBonus);

// The price of leaving `level`. A profile's very first level-up is free.
std::int64_t CoinsRequiredForItemLevelUp(const GameLogic::Player& player, int level);
std::int64_t ScrollsRequiredForItemLevelUp(const GameLogic::Player& player, int level);

} // namespace Config::ConfigBalance
