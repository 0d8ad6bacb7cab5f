/*
 * Stateless helpers for drag, ground checks and projection onto a line; the ground checks all end
 * in one downward sphere cast.
 */
#include "gameplay/locomotion/PhysicsUtil.h"

#include "engine/physics/PhysicsWorld.h"

namespace GameLogic::PhysicsUtil
{

Vector3 ApplyDrag(const Vector3& velocity, float dragPerSecond, float dt)
{
    // With a drag of 5, a dt of 0.1 halves the velocity; a dt of 0.3 would give -0.5 and reverse
    // it, so the factor stops at 0.
    return velocity * Engine::Clamp01(1.0f - dragPerSecond * dt);
}

bool IsOnSurface(const Vector3& pos, float distDown, Engine::LayerMask layerMask)
{
    return IsOnSurfaceSphereCast(pos, distDown, 0.0f, layerMask);
}

bool IsOnSurface(const Transform& tm, const Engine::Collider& collider, float maxDist, Engine::LayerMask layerMask)
{
    return IsOnSurface(tm.Position(), collider.WorldBounds().Extents().y + maxDist, layerMask);
}

bool IsOnSurfaceSphereCast(const Vector3& pos, float distDown, float sphereRadius, Engine::LayerMask layerMask)
{
    return Engine::Physics().SphereCast(pos, sphereRadius, Axis::Down, distDown, layerMask).has_value();
}

Vector3 ClosestPointOnLine(const Vector3& fromPt, const Vector3& lineStartPt, const Vector3& lineEndPt)
{
    const Vector3 line = lineEndPt - lineStartPt;
    // A line of no length would divide by zero. From (0,0,0) to (10,0,0), the point (4,3,0) gives
    // 40 / 100 = 0.4, hence (4,0,0).
    return IsZero(line) ? lineStartPt
                        : Engine::Lerp(lineStartPt, lineEndPt, Dot(fromPt - lineStartPt, line) / SqrLength(line));
}

} // namespace GameLogic::PhysicsUtil
