#pragma once

#include "engine/math/Vector.h"

namespace Engine
{

/// An upright rectangle; (x, y) is its bottom-left corner.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }

    /// The left and bottom edges are inside, the other two are not.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    bool Overlaps(const Rect& o) const
    {
        return o.x + o.width > x && o.x < x + width && o.y + o.height > y && o.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. Its faces count as inside.
struct Bounds
{
    Vector3 Min;
    Vector3 Max;

    static Bounds FromCenterSize(Vector3 center, Vector3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vector3 Center() const { return (Min + Max) * 0.5f; }
    Vector3 Size() const { return Max - Min; }
    Vector3 Extents() const { return Size() * 0.5f; }
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, Min, Max); }
    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }

    bool Intersects(const Bounds& other) const
    {
        return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
    }

    void Encapsulate(Vector3 point) { Encapsulate(Bounds{point, point}); }

    void Encapsulate(const Bounds& other)
    {
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }

    /// The smallest axis-aligned box round this one after it is transformed.
    Bounds Transformed(const Matrix4& matrix) const
    {
        const Vector3 center(matrix * Vector4(Center(), 1.0f));
        const Vector3 half = Extents();
        const Vector3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
        return {center - reach, center + reach};
    }
};

struct Ray
{
    Vector3 Origin;
    /// Of unit length.
    Vector3 Direction = Axis::Forward;

    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

} // namespace Engine
