#pragma once

#include "engine/math/Geometry.h"

#include <optional>

namespace Engine
{

inline float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// The points on one side of a line, and on it.
struct HalfPlane
{
    Vector2 Point;
    Vector2 Inward;

    /// Negative outside.
    float Depth(Vector2 point) const { return Dot(point - Point, Inward); }
};

/// Where a rectangle's own plane lies on the screen: the pixel of its pivot, and the steps for one unit each way.
struct Placement
{
    Vector2 X{1.0f, 0.0f};
    Vector2 Y{0.0f, 1.0f};
    Vector2 Origin;

    /// Looks straight along z.
    static Placement From(const Matrix4& matrix) { return {matrix[0], matrix[1], matrix[3]}; }

    Vector2 ToScreen(Vector2 local) const { return Origin + X * local.x + Y * local.y; }

    /// Empty when the plane is squashed to a line.
    std::optional<Vector2> ToLocal(Vector2 screen) const
    {
        if (IsFlat())
            return std::nullopt;
        return Vector2(Cross(screen - Origin, Y), Cross(X, screen - Origin)) / Cross(X, Y);
    }

    /// Pixels to a unit, along the more stretched axis.
    float Scale() const { return std::max(Length(X), Length(Y)); }
    bool IsFlat() const { return std::abs(Cross(X, Y)) < 1e-8f; }
    /// Neither turned, mirrored nor stretched.
    bool IsUpright() const { return X.x > 0.0f && Approximately(X, Vector2(Y.y, 0.0f)) && std::abs(Y.x) < 1e-5f; }

    bool operator==(const Placement&) const = default;
};

} // namespace Engine
