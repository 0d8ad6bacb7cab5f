/*
 * Loops an object along a curve built from marker transforms. Awake stores the start position and
 * hides the markers, and each enabling calls Reset, which reads the markers and builds the curve
 * afresh. Update then follows the curve on game time.
 */
#include "ui/looping/MoveAlongSpline.h"

#include "engine/assets/Fields.h"

namespace View
{

REGISTER_COMPONENT(MoveAlongSpline);

void MoveAlongSpline::Describe(Fields& fields)
{
    fields("ControlPointRoot", ControlPointRoot);
    fields("CurveType", CurveType);
    fields("Tension", Tension);
    fields("Duration", Duration);
}

void MoveAlongSpline::Awake()
{
    m_startPosition = GetTransform().Position();
    ControlPointRoot->Owner().SetActive(false);
}

void MoveAlongSpline::Reset(bool recreateSpline)
{
    m_elapsed = 0.0f;
    // First, since the markers may hang below this object.
    GetTransform().SetPosition(m_startPosition);
    if (!recreateSpline)
        return;

    std::vector<Vector3> points;
    for (const Transform* marker : ControlPointRoot->Children())
        points.push_back(marker->Position());
    // The old curve goes even when there are no markers, and Update then leaves the object where
    // it is.
    m_curve.reset();
    if (!points.empty())
        m_curve.emplace(std::move(points), CurveType, Tension);
}

void MoveAlongSpline::Update()
{
    if (!m_curve || Duration <= 0.0f)
        return;
    GetTransform().SetPosition(m_curve->PointAt(m_elapsed / Duration));
    m_elapsed += Engine::Time::Delta();
    // Checked after moving, so the fraction passed to the curve stays within 0 and 1. Time past
    // the end is dropped.
    if (m_elapsed > Duration)
        m_elapsed = 0.0f;
}

} // namespace View
