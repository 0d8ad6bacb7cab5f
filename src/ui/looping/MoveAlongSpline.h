#pragma once

#include "core/Prelude.h"
#include "engine/animation/Spline.h"

#include <optional>

namespace View
{

/// Carries its object along a spline, and jumps back to the start at the end.
class MoveAlongSpline final : public Component
{
public:
    /// Its children mark the points. It is never shown.
    Handle<Transform> ControlPointRoot;
    Engine::SplineType CurveType = Engine::SplineType::Centripetal;
    float Tension = 0.5f;
    float Duration = 3.0f;

    void Reset(bool recreateSpline);

    /// Nothing until it has been enabled with some points.
    const std::optional<Engine::Spline>& Curve() const { return m_curve; }

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override { Reset(true); }
    void Update() override;

    std::optional<Engine::Spline> m_curve;
    Vector3 m_startPosition;
    float m_elapsed = 0.0f;
};

} // namespace View
