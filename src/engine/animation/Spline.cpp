/*
 * Evaluates a piecewise cubic curve that passes through its points. PointAt turns t into a segment
 * and a fraction of it, then bends a smooth blend of the segment's ends by their tangents. Tangent
 * and KnotSpacing use ExtendedPoint, so the end points need no special case.
 */
#include "engine/animation/Spline.h"

namespace Engine
{

Spline::Spline(std::vector<Vector3> points, SplineType type, float tension)
    : m_points(std::move(points)), m_type(type), m_tension(tension)
{
}

Vector3 Spline::PointAt(float t) const
{
    if (m_points.size() < 2)
        return m_points.empty() ? Vector3() : m_points.front();

    const int segmentCount = static_cast<int>(m_points.size()) - 1;
    const float along = Clamp01(t) * static_cast<float>(segmentCount);
    // With 4 points, t = 1 gives 3 along; the limit keeps that in segment 2 with u = 1.
    const int segment = std::min(FloorToInt(along), segmentCount - 1);
    const float u = along - static_cast<float>(segment);

    // Tangents are per unit of knot spacing; this rescales them to u.
    const Vector3 leaving = Tangent(segment) * KnotSpacing(segment);
    const Vector3 arriving = Tangent(segment + 1) * KnotSpacing(segment);
    return Lerp(m_points[segment], m_points[segment + 1], SmoothStep(0.0f, 1.0f, u)) +
           (leaving * (1.0f - u) - arriving * u) * (u * (1.0f - u));
}

Vector3 Spline::ExtendedPoint(int index) const
{
    const int last = static_cast<int>(m_points.size()) - 1;
    if (index < 0)
        return m_points[0] * 2.0f - m_points[1];
    return index > last ? m_points[last] * 2.0f - m_points[last - 1] : m_points[index];
}

float Spline::KnotSpacing(int from) const
{
    if (m_type == SplineType::CatmullRom)
        return 1.0f;
    const float distance = Distance(ExtendedPoint(from), ExtendedPoint(from + 1));
    // The minimum keeps coincident points from causing a division by zero in Tangent.
    return std::max(m_type == SplineType::Chordal ? distance : std::sqrt(distance), 1e-4f);
}

Vector3 Spline::Tangent(int index) const
{
    const Vector3 behind = m_points[index] - ExtendedPoint(index - 1);
    const Vector3 ahead = ExtendedPoint(index + 1) - m_points[index];
    if (m_type == SplineType::CatmullRom)
        return (behind + ahead) * m_tension;

    const float before = KnotSpacing(index - 1);
    const float after = KnotSpacing(index);
    return behind / before + ahead / after - (behind + ahead) / (before + after);
}

} // namespace Engine
