/*
 * Covers the vector operations that take more than a line: signed angles, projections and turns.
 * Slerp and RotateTowards split a vector into direction and length, turn the direction through
 * TurnToward and blend the length by itself. A vector too short to have a direction skips the turn
 * and is blended in a straight line.
 */
#include "engine/math/Vector.h"

#include "engine/math/Quaternion.h"

namespace Engine
{
namespace
{

/// Turns one unit vector toward another, by an angle in degrees.
Vector3 TurnToward(const Vector3& from, const Vector3& to, float degrees)
{
    // The cross product vanishes for parallel and for opposite vectors. Opposite ones still need a
    // real axis, so a perpendicular stands in; for parallel ones the callers pass an angle near 0
    // and the axis hardly matters.
    const Vector3 axis = Normalized(Cross(from, to));
    return AngleAxis(degrees, IsZero(axis) ? Perpendicular(from) : axis) * from;
}

} // namespace

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float SignedAngle(const Vector2& from, const Vector2& to)
{
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

Vector3 Project(const Vector3& v, const Vector3& onto)
{
    return IsZero(onto) ? Vector3() : onto * (Dot(v, onto) / SqrLength(onto));
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal)
{
    return v - Project(v, normal);
}

Vector3 Reflect(const Vector3& v, const Vector3& unitNormal)
{
    return v - unitNormal * (2.0f * Dot(v, unitNormal));
}

Vector3 Perpendicular(const Vector3& direction)
{
    // Near the vertical, projecting Up would leave almost nothing to normalize, so Right takes
    // over.
    const Vector3 reference = std::abs(direction.y) < 0.99f ? Axis::Up : Axis::Right;
    return Normalized(ProjectOnPlane(reference, direction));
}

Vector3 Slerp(const Vector3& from, const Vector3& to, float t)
{
    if (IsZero(from) || IsZero(to))
        return Lerp(from, to, t);
    const Vector3 direction = TurnToward(Normalized(from), Normalized(to), Angle(from, to) * Clamp01(t));
    return direction * Lerp(Length(from), Length(to), t);
}

Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians, float maxLengthDelta)
{
    if (IsZero(current) || IsZero(target))
        return MoveTowards(current, target, maxLengthDelta);
    const float degrees = std::min(maxRadians * Rad2Deg, Angle(current, target));
    const Vector3 direction = TurnToward(Normalized(current), Normalized(target), degrees);
    return direction * MoveTowards(Length(current), Length(target), maxLengthDelta);
}

} // namespace Engine
