#pragma once

#include "content/arena/Direction.h"
#include "core/Prelude.h"

#include <array>

namespace GameLogic::DirectionUtils
{

inline constexpr auto AllDirections = Engine::EnumValues<Direction>;
inline constexpr std::array CardinalDirections{Direction::North, Direction::East, Direction::South, Direction::West};

Direction FlipDirection(Direction direction);

/// Zero for UNSPECIFIED.
Vector3 GetForward(Direction direction);

/// Height is ignored. UNSPECIFIED unless the vector lies within about 8 degrees of a side.
Direction GetDirectionFromForward(const Vector3& forward);

/// 90 degrees turn north into east.
Direction RotateDirection(Direction direction, float degrees);

} // namespace GameLogic::DirectionUtils
