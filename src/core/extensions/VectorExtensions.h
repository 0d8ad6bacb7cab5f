#pragma once

#include "core/Prelude.h"

// The simulation works on the ground plane; most of these drop the height.
namespace App
{

inline Vector3 ToXzVector3(const Vector3& v)
{
    return {v.x, 0.0f, v.z};
}

inline Vector2 ToXzVector2(const Vector3& v)
{
    return {v.x, v.z};
}

inline float XzDistanceTo(const Vector3& from, const Vector3& to)
{
    return Length(ToXzVector2(to - from));
}

/// Zero for a point straight above or below.
inline Vector3 XzVector3DirectionTo(const Vector3& from, const Vector3& to)
{
    return Normalized(ToXzVector3(to - from));
}

/// Degrees, positive when the turn about the up axis is.
inline float SignedAngle(const Vector3& from, const Vector3& to)
{
    return Engine::SignedAngle(from, to, Axis::Up);
}

/// Degrees clockwise, in [0, 360).
inline float SignedAngle(const Vector2& from, const Vector2& to)
{
    const float angle = Engine::Angle(from, to);
    return from.x * to.y - from.y * to.x > 0.0f ? 360.0f - angle : angle;
}

/// Counter-clockwise.
inline Vector2 Rotate(const Vector2& v, float degrees)
{
    const float sin = std::sin(degrees * Engine::Deg2Rad);
    const float cos = std::cos(degrees * Engine::Deg2Rad);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

inline Quaternion RotateTowardsPoint(const Quaternion& rotation, const Vector3& fromPt, const Vector3& toPt, float t)
{
    return Engine::Lerp(rotation, IsZero(toPt - fromPt) ? rotation : Engine::LookRotation(toPt - fromPt), t);
}

} // namespace App
