#pragma once

namespace GameLogic
{

/// A side of a room: north is +z, east is +x.
enum class Direction
{
    UNSPECIFIED,
    North,
    East,
    South,
    West,
};

} // namespace GameLogic
