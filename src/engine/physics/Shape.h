#pragma once

#include "engine/math/Geometry.h"

#include <optional>

namespace Engine
{

/// A collider's place in the world. Seen from above it is a turned rectangle with rounded corners: a box has no
/// radius, and an upright capsule is nothing but radius.
struct Shape
{
    Vector2 Center;
    /// Where the rectangle's own x axis points.
    Vector2 Across{1.0f, 0.0f};
    Vector2 HalfSize;
    float Radius = 0.0f;
    float Bottom = 0.0f;
    float Top = 0.0f;

    struct Contact
    {
        /// Negative inside.
        float Distance;
        Vector2 Normal;
    };

    bool IsCapsule() const { return Radius > 0.0f; }
    Bounds WorldBounds() const;

    /// From above: how far the point is from the outline, and the way out.
    Contact ContactWith(Vector2 point) const;

    /// From above: how far a circle travels along a unit direction until it touches. 0 if it does already.
    std::optional<float> Sweep(Vector2 start, Vector2 direction, float radius) const;

    /// 0 inside.
    float DistanceTo(const Vector3& point) const;

    /// How far a sphere travels along the ray until it touches; nothing if it does at the start.
    std::optional<float> Cast(const Ray& ray, float radius) const;

private:
    Vector2 ToLocal(Vector2 v) const { return {Dot(v, Across), v.y * Across.x - v.x * Across.y}; }
    Vector2 ToWorld(Vector2 v) const { return Across * v.x + Vector2(-Across.y, Across.x) * v.y; }
};

/// A point's place on the ground plane.
inline Vector2 FromAbove(const Vector3& v)
{
    return {v.x, v.z};
}

} // namespace Engine
