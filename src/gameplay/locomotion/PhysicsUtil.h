#pragma once

#include "core/extensions/VectorExtensions.h"
#include "engine/scene/LayerNames.h"

namespace Engine
{
class Collider;
}

namespace GameLogic
{

/// Longer than any arena is wide.
inline constexpr float FarAway = 999.0f;

/// Turned about the up axis, +z toward +x.
inline Vector3 Yawed(const Vector3& v, float degrees)
{
    return Engine::AngleAxis(degrees, Axis::Up) * v;
}

namespace PhysicsUtil
{

// clang-format off
constexpr float CalculateSpeedFromDistanceAndTime(float d, float t) { return d / t; }
constexpr float CalculateDistanceFromSpeedAndTime(float v, float t) { return v * t; }
constexpr float CalculateTimeFromSpeedAndDistance(float v, float d) { return d / v; }
// clang-format on

/// Takes that share of the speed a second. A step that would reverse the motion stops it.
Vector3 ApplyDrag(const Vector3& velocity, float dragPerSecond, float dt);

bool IsOnSurface(const Vector3& pos, float distDown, Engine::LayerMask layerMask);
bool IsOnSurface(const Transform& tm, const Engine::Collider& collider, float maxDist, Engine::LayerMask layerMask);
bool IsOnSurfaceSphereCast(const Vector3& pos, float distDown, float sphereRadius, Engine::LayerMask layerMask);

/// On the segment; its start, if it has no length.
Vector3 ClosestPointOnLine(const Vector3& fromPt, const Vector3& lineStartPt, const Vector3& lineEndPt);

} // namespace PhysicsUtil
} // namespace GameLogic
