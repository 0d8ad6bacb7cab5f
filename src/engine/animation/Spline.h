#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace Engine
{

/// How the knots of a Catmull-Rom spline are spaced.
enum class SplineType
{
    /// By the root of the distance: it never loops or forms a cusp within a segment.
    Centripetal,
    /// By the distance.
    Chordal,
    /// Evenly; the only kind that takes a tension.
    CatmullRom,
};

/// An open curve through its points.
class Spline
{
public:
    /// A tension of 0.5 gives the textbook curve; at 0 it runs straight from point to point.
    explicit Spline(std::vector<Vector3> points, SplineType type = SplineType::Centripetal, float tension = 0.5f);

    const std::vector<Vector3>& Points() const { return m_points; }

    /// `t` is clamped to [0, 1], of which each segment takes an equal share. The origin when there are no points.
    Vector3 PointAt(float t) const;

private:
    /// Continues the first and last segments in a straight line, to give the ends a neighbour.
    Vector3 ExtendedPoint(int index) const;
    float KnotSpacing(int from) const;
    Vector3 Tangent(int index) const;

    std::vector<Vector3> m_points;
    SplineType m_type;
    float m_tension;
};

} // namespace Engine
