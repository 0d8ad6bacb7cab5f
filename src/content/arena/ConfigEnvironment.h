#pragma once

#include "content/Table.h"
#include "content/arena/EnvBlockCategory.h"
#include "content/arena/EnvironmentType.h"

#include <string>
#include <utility>
#include <vector>

/// What a room is dressed with.
namespace Config::ConfigEnvironment
{

/// Pairs of weight and template name.
using SpawnPool = std::vector<std::pair<int, std::string>>;
/// Pairs of count and weight; an empty list means none.
using SpawnCounts = std::vector<std::pair<int, int>>;

template <typename Value>
using ByEnvironment = Table<GameLogic::EnvironmentType, Value>;
template <typename Value>
using ByCategory = Table<GameLogic::EnvBlockCategory, Value>;

/// The chance that a candidate point gets a decal.
inline constexpr float DecalSpawnChance = 0.65f;
/// The furthest that a decal strays from its point.
inline constexpr float DecalPosRandomOffset = 1.5f;
// Where the candidate points lie: along the edges, round the blocks, and at random in the middle.
inline constexpr float DecalDistanceFromEdge = 2.5f;
inline constexpr float DecalDistanceFromEnvBlocks = 1.5f;
inline constexpr float DecalEdgeInterval = 2.75f;
inline constexpr int DecalRandomExtraMiddleAttempts = 10;

const ByEnvironment<SpawnPool>& DecalSpawnPools();

/// How many of a layout's markers are filled. Corners and props are not listed: all of those are.
const ByEnvironment<ByCategory<SpawnCounts>>& EnvBlockSpawnCounts();
const ByEnvironment<ByCategory<SpawnPool>>& EnvBlockSpawnPools();

/// A room's camera yaw is a random multiple of this many degrees. Keep it a multiple of 90, or 0 for no turning:
/// the portals turn with the camera and must end up facing a wall.
const ByEnvironment<int>& CameraRandomRotationGranularity();

} // namespace Config::ConfigEnvironment
