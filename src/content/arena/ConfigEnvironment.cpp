/*
 * Builds the weighted lists of decals and blocks for each environment, along with the block counts
 * and the camera's turning step. Small helpers make lists from names or numbered series and join
 * them. CaveBlocks and CanyonBlocks use these to fill one list per block category. The public
 * functions keep the results in local statics, so the lists are put together once, on first use,
 * and shared after that.
 */
#include "content/arena/ConfigEnvironment.h"

#include <fmt/format.h>

namespace Config::ConfigEnvironment
{

using enum GameLogic::EnvironmentType;
using enum GameLogic::EnvBlockCategory;

namespace
{

// Gives every name the same weight, in the order written. A name written twice makes two entries,
// which doubles its share of the total.
SpawnPool Each(int weight, std::initializer_list<const char*> names)
{
    SpawnPool pool;
    for (const char* name : names)
        pool.emplace_back(weight, name);
    return pool;
}

/// Series(10, "Tiles", 2) is "Tiles_01" and "Tiles_02".
SpawnPool Series(int weight, const char* stem, int count)
{
    SpawnPool pool;
    // Numbers start at 1 and are padded to two digits, so 10 gives "_10". A count of 0 gives an
    // empty pool.
    for (int number = 1; number <= count; ++number)
        pool.emplace_back(weight, fmt::format("{}_{:02}", stem, number));
    return pool;
}

// Appends the parts in order with their weights unchanged, so a part's share depends on its number
// of entries as well as on their weight: ten entries of 5 outweigh four of 10.
SpawnPool Join(std::initializer_list<SpawnPool> parts)
{
    SpawnPool pool;
    for (const SpawnPool& part : parts)
        pool.insert(pool.end(), part.begin(), part.end());
    return pool;
}

SpawnPool PlayfieldCrates()
{
    // 21 crates of weight 5, 105 in total. Adding a crate here shifts the balance of the Playfield
    // pools of both environments.
    return Join({Series(5, "Crate_ColorMix", 9), Series(5, "Crate_Green", 4), Series(5, "Crate_Orange", 4),
                 Series(5, "Crate_White", 4)});
}

SpawnPool WideCrates()
{
    // 14 crates of weight 2 weigh 28 together, slightly less than the three entries of weight 10
    // that each PropMediumWide pool adds to them.
    return Each(2, {"Crate_Green_01", "Crate_Green_03", "Crate_Green_04", "Crate_Orange_01", "Crate_Orange_03",
                    "Crate_Orange_04", "Crate_White_01", "Crate_White_03", "Crate_White_04", "Crate_ColorMix_01",
                    "Crate_ColorMix_03", "Crate_ColorMix_04", "Crate_ColorMix_05", "Crate_ColorMix_08"});
}

ByCategory<SpawnPool> CaveBlocks()
{
    // Shared by Edge and Playfield: six entries with a total weight of 60. In Edge they make up 60
    // of 100, in Playfield 60 of 235.
    const SpawnPool crystals = Join({Series(10, "Crystal_1x1", 2), Series(10, "Crystal_2x1", 4)});
    return {
        {Center, Each(10, {"Crate_ColorMix_04", "Crate_ColorMix_05", "RockCrystal_02", "Rock_2x1_01", "Rock_2x2_01",
                           "Rock_2x2_02"})},
        {Corner, Series(10, "Corner", 7)},
        {Edge, Join({crystals, Each(10, {"RockCrystal_03"}), Series(10, "Rock_1x1", 3)})},
        {Playfield, Join({PlayfieldCrates(), Each(10, {"RockCrystal_01", "RockCrystal_03"}), Series(10, "Rock_1x1", 3),
                          Series(10, "Rock_1x2", 2), crystals})},
        {PropSmall,
         Join({Each(10, {"Worklight"}), Each(3, {"Crate_ColorMix_02", "Crate_ColorMix_06", "Crate_ColorMix_09",
                                                 "Crate_Green_02", "Crate_Orange_02", "Crate_White_02"})})},
        {PropMediumWide, Join({WideCrates(), Each(10, {"Crystal_2x1_01", "RockCrystal_02", "RockCrystal_03"})})},
        {PropMediumSquare, Join({Each(10, {"OperatingUnit", "CartWithCrystals", "CartFlipped"}),
                                 Each(4, {"Crystal_1x1_01", "Crystal_1x1_02", "Crystal_2x1_02", "Crystal_2x1_03",
                                          "RockCrystal_01", "RockCrystal_04"})})},
        {PropWide, Each(10, {"Blockade"})},
        {PropLarge, Join({Each(10, {"Grinder"}), Series(4, "CrateMix", 3), Each(10, {"Drill"})})},
    };
}

ByCategory<SpawnPool> CanyonBlocks()
{
    // Canyon has rocks, corners and a blockade of its own but shares the crates with Cave.
    // CartWithCrystals has weight 0, so it is listed but adds nothing to its pool's total of 30.
    return {
        {Center, Each(10, {"Crate_ColorMix_04", "Crate_ColorMix_05", "RockCrystal_02", "Rock_2x1_Canyon_01",
                           "Rock_2x2_Canyon_01", "Rock_2x2_Canyon_02"})},
        {Corner, Series(10, "Corner_Canyon", 7)},
        {Edge, Series(10, "Rock_1x1_Canyon", 3)},
        {Playfield, Join({PlayfieldCrates(), Series(10, "Rock_1x1_Canyon", 3), Series(10, "Rock_1x2_Canyon", 2)})},
        {PropSmall, Join({Each(10, {"Worklight"}),
                          Each(3, {"Crate_ColorMix_02", "Crate_ColorMix_09", "Crate_Green_02", "Crate_Orange_02",
                                   "Crate_White_02"}),
                          Series(10, "Cactus", 3), Each(10, {"Sign", "Barrel_01"})})},
        {PropMediumWide, Join({WideCrates(), Each(10, {"CactusMix_01", "CrateBarrelMix_01", "Barrel_02"})})},
        {PropMediumSquare, {{10, "OperatingUnit"}, {0, "CartWithCrystals"}, {10, "CartFlipped"}, {10, "Barrel_02"}}},
        {PropWide, Each(10, {"Blockade_Canyon", "Fence_01", "Fence_01"})},
        {PropLarge, Join({Each(6, {"Grinder"}), Series(6, "CrateMix", 3), Each(8, {"Drill"}),
                          Each(10, {"CactusMix_02", "Barrel_03", "Shop", "GasStation"})})},
    };
}

} // namespace

const ByEnvironment<SpawnPool>& DecalSpawnPools()
{
    static const ByEnvironment<SpawnPool> table{{Cave, Series(10, "Tiles", 10)},
                                                {Canyon, Series(10, "Tiles_Canyon", 10)}};
    return table;
}

const ByEnvironment<ByCategory<SpawnCounts>>& EnvBlockSpawnCounts()
{
    // The count comes first here, while in a SpawnPool the weight does: {2, 30} is a count of 2
    // with weight 30. The only count in Cave's Center row is 0.
    static const ByEnvironment<ByCategory<SpawnCounts>> table{
        {Cave, {{Center, {{0, 70}}}, {Playfield, {{2, 30}}}, {Edge, {}}}},
        {Canyon, {{Center, {}}, {Playfield, {{1, 60}}}, {Edge, {}}}},
    };
    return table;
}

const ByEnvironment<ByCategory<SpawnPool>>& EnvBlockSpawnPools()
{
    // The block functions run only while this static is being built, so their temporary pools are
    // made once.
    static const ByEnvironment<ByCategory<SpawnPool>> table{{Cave, CaveBlocks()}, {Canyon, CanyonBlocks()}};
    return table;
}

const ByEnvironment<int>& CameraRandomRotationGranularity()
{
    // Multiples of 180 leave two different yaws, 0 and 180 degrees.
    static const ByEnvironment<int> table{{Cave, 180}, {Canyon, 180}};
    return table;
}

} // namespace Config::ConfigEnvironment
