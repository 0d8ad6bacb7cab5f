#pragma once

#include "engine/math/Scalar.h"

#include <glm/glm.hpp>

// Space is left-handed: x right, y up, z forward. Vectors start at zero, `*` works per component, `==` is exact.
namespace Engine
{

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Matrix4 = glm::mat4;

namespace Axis
{
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
} // namespace Axis

template <int N>
using VectorN = glm::vec<N, float>;

template <int N>
float Dot(const VectorN<N>& a, const VectorN<N>& b)
{
    return glm::dot(a, b);
}

inline Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return glm::cross(a, b);
}

template <int N>
float SqrLength(const VectorN<N>& v)
{
    return Dot(v, v);
}

template <int N>
float Length(const VectorN<N>& v)
{
    return std::sqrt(SqrLength(v));
}

template <int N>
float Distance(const VectorN<N>& a, const VectorN<N>& b)
{
    return Length(a - b);
}

/// Shorter than 0.00001.
template <int N>
bool IsZero(const VectorN<N>& v)
{
    return SqrLength(v) < 1e-10f;
}

template <int N>
bool Approximately(const VectorN<N>& a, const VectorN<N>& b)
{
    return IsZero(a - b);
}

/// Zero for a vector too short to have a direction.
template <int N>
VectorN<N> Normalized(const VectorN<N>& v)
{
    const float length = Length(v);
    return length > 1e-5f ? v / length : VectorN<N>(0.0f);
}

template <int N>
VectorN<N> ClampLength(const VectorN<N>& v, float maxLength)
{
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

template <int N>
VectorN<N> MoveTowards(const VectorN<N>& current, const VectorN<N>& target, float maxDistance)
{
    const float distance = Distance(current, target);
    return distance == 0.0f || distance <= maxDistance ? target : current + (target - current) / distance * maxDistance;
}

/// Degrees in [0, 180]; 0 when either vector is zero.
template <int N>
float Angle(const VectorN<N>& from, const VectorN<N>& to)
{
    const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
    return lengths < 1e-15f ? 0.0f : std::acos(Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * Rad2Deg;
}

/// Degrees; about Axis::Up this is the yaw that turns `from` into `to`.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

/// Degrees, positive counter-clockwise.
float SignedAngle(const Vector2& from, const Vector2& to);

Vector3 Project(const Vector3& v, const Vector3& onto);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
Vector3 Reflect(const Vector3& v, const Vector3& unitNormal);

/// Some unit vector at a right angle to a unit vector; upward wherever possible, so that turns about it are yaws.
Vector3 Perpendicular(const Vector3& direction);

/// Interpolates direction along the arc and length in a line; takes zero and opposite vectors. `t` is clamped.
Vector3 Slerp(const Vector3& from, const Vector3& to, float t);

/// Turns by at most `maxRadians` and changes length by at most `maxLengthDelta`.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians, float maxLengthDelta);

} // namespace Engine
