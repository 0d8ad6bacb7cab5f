#pragma once

#include "core/Prelude.h"
#include "core/time/Timer.h"

namespace View
{

/// Rocks its object between two local rotations. The first leg runs from "To" to "From".
class PingPongRotateTransformAnimation final : public Component
{
public:
    Vector3 FromEulerAngles;
    Vector3 ToEulerAngles;
    /// Of one leg.
    float Duration = 3.0f;

    void Describe(Fields& fields) override;

private:
    void Awake() override { m_timer.Reset(Duration); }
    void LateUpdate() override;

    App::Timer m_timer;
    bool m_forward = false;
};

} // namespace View
