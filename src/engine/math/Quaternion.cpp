/*
 * Builds, compares and blends rotations, taking degrees and converting to radians for glm. A
 * quaternion and its negative are the same rotation, so Angle and LerpUnclamped allow for either
 * sign. LookRotation falls back on FromToRotation, which builds on AngleAxis, and the clamped
 * blends and RotateTowards go through the unclamped ones.
 */
#include "engine/math/Quaternion.h"

namespace Engine
{
namespace
{

float WrapDegrees(float radians)
{
    const float degrees = radians * Rad2Deg;
    // Rounding noise just below zero must read as 0, not as 359.9999.
    return degrees < -1e-3f ? degrees + 360.0f : std::max(degrees, 0.0f);
}

} // namespace

Quaternion Euler(float pitch, float yaw, float roll)
{
    return glm::angleAxis(yaw * Deg2Rad, Axis::Up) * glm::angleAxis(pitch * Deg2Rad, Axis::Right) *
           glm::angleAxis(roll * Deg2Rad, Axis::Forward);
}

Quaternion Euler(const Vector3& angles)
{
    return Euler(angles.x, angles.y, angles.z);
}

Vector3 EulerAngles(const Quaternion& rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3& right = axes[0];
    const Vector3& up = axes[1];
    const Vector3& forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Level is never negative, so pitch stays within 90 degrees of the horizon: Euler(100, 0, 0)
    // reads back as (80, 180, 180), the same rotation.
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn; call it yaw.
    if (level < 1e-4f)
        return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0.0f};
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis)
{
    const Vector3 unit = Normalized(axis);
    return IsZero(unit) ? Quaternion() : glm::angleAxis(degrees * Deg2Rad, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up)
{
    const Vector3 z = Normalized(forward);
    if (IsZero(z))
        return {};
    const Vector3 x = Normalized(Cross(up, z));
    // An up vector parallel to forward leaves the roll undefined, so take the direct turn.
    if (IsZero(x))
        return FromToRotation(Axis::Forward, z);
    // The second axis is recomputed, so `up` need not be perpendicular to `forward`.
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to)
{
    const Vector3 axis = Cross(Normalized(from), Normalized(to));
    // Opposite vectors have no cross product, yet need an axis for the half turn; any
    // perpendicular will do.
    return AngleAxis(Angle(from, to), IsZero(axis) ? Perpendicular(Normalized(from)) : axis);
}

float Angle(const Quaternion& from, const Quaternion& to)
{
    const Quaternion turn = Inverse(from) * to;
    // The absolute value keeps the result within 180 degrees, whichever sign the quaternions
    // carry.
    return 2.0f * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * Rad2Deg;
}

Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t)
{
    return glm::normalize(glm::slerp(from, to, t));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t)
{
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t)
{
    // Flipping `to` when the dot product is negative takes the shorter way; the weighted sum is
    // generally shorter than unit length, hence the normalising.
    return glm::normalize(from * (1.0f - t) + to * (t * Sign(glm::dot(from, to))));
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // At 90 degrees apart with a limit of 30, t is 1/3. The zero test prevents a division by zero
    // when the limit is negative.
    return angle <= maxDegrees || angle == 0.0f ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Matrix4 ComposeMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0.0f), Vector4(axes[1] * scale.y, 0.0f), Vector4(axes[2] * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}

} // namespace Engine
