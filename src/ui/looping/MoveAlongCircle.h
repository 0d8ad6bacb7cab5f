#pragma once

#include "ui/Prelude.h"

namespace View
{

/// Carries its rect clockwise round a circle, from the top, on real time.
class MoveAlongCircle final : public Component
{
public:
    float Radius = 100.0f;
    /// Radians a second.
    float Frequency = 2.0f;
    float Offset = 0.0f;

    /// Starts over, round where the rect is now.
    void Reset();

    RectTransform& RectTm() { return Sibling(*this, m_rectTm); }

    void Describe(Fields& fields) override;

private:
    void Awake() override { Reset(); }
    void Update() override;

    Handle<RectTransform> m_rectTm;
    Vector2 m_center;
    float m_elapsed = 0.0f;
};

} // namespace View
