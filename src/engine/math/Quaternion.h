#pragma once

#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

// Angles are degrees. Positive yaw turns +z toward +x; positive pitch looks down.
namespace Engine
{

/// Starts as the identity. `q * v` rotates a vector; `a * b` applies b first.
using Quaternion = glm::quat;

/// Roll (about z) first, then pitch (about x), then yaw (about y).
Quaternion Euler(float pitch, float yaw, float roll);
Quaternion Euler(const Vector3& angles);

/// Pitch, yaw and roll, each in [0, 360).
Vector3 EulerAngles(const Quaternion& rotation);

/// The identity for a zero axis.
Quaternion AngleAxis(float degrees, const Vector3& axis);

/// Turns +z to `forward`; the identity for a zero vector.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::Up);

Quaternion FromToRotation(const Vector3& from, const Vector3& to);

inline Quaternion Inverse(const Quaternion& rotation)
{
    return glm::conjugate(rotation);
}

float Angle(const Quaternion& from, const Quaternion& to);

// All of these take the shorter way round.
Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

/// Scales, then rotates, then translates.
Matrix4 ComposeMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

inline Matrix4 TranslationMatrix(const Vector3& offset)
{
    return ComposeMatrix(offset, {}, Vector3(1.0f));
}

} // namespace Engine
