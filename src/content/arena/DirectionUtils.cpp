/*
 * Converts between the sides of a room and unit vectors on the ground. Flipping and rotating have
 * no tables of their own: they turn the side into a vector, change that, and match the result to a
 * side again.
 */
#include "content/arena/DirectionUtils.h"

namespace GameLogic::DirectionUtils
{

Direction FlipDirection(Direction direction)
{
    // North becomes +z, then -z, which matches South. UNSPECIFIED stays as it is, since its zero
    // vector matches no side.
    return GetDirectionFromForward(-GetForward(direction));
}

Vector3 GetForward(Direction direction)
{
    switch (direction)
    {
    case Direction::North: return Axis::Forward;
    case Direction::East: return Axis::Right;
    case Direction::South: return Axis::Back;
    case Direction::West: return Axis::Left;
    default: return {};
    }
}

Direction GetDirectionFromForward(const Vector3& forward)
{
    const Vector3 onGround = Normalized(Vector3(forward.x, 0.0f, forward.z));
    for (const Direction side : CardinalDirections)
    {
        // The sides are 90 degrees apart, so at most one can pass. A diagonal such as (1, 0, 1)
        // scores about 0.71 against both North and East and matches neither.
        if (Dot(onGround, GetForward(side)) > 0.99f)
            return side;
    }
    return Direction::UNSPECIFIED;
}

Direction RotateDirection(Direction direction, float degrees)
{
    // Only turns close to a multiple of 90 degrees give a side; North turned by 45 is UNSPECIFIED.
    return GetDirectionFromForward(Engine::AngleAxis(degrees, Axis::Up) * GetForward(direction));
}

} // namespace GameLogic::DirectionUtils
