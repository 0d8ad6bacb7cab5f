#pragma once

#include "core/Prelude.h"

namespace View
{

/// Swells and shrinks its object over and over, on real time.
class PingPongScale final : public Component
{
public:
    /// Of a whole cycle.
    float Duration = 1.0f;
    Vector3 StartScale{1.0f};
    /// The scale turns back when it is halfway there.
    Vector3 EndScale{1.5f};
    /// Seconds before the first cycle.
    float Offset = 0.0f;
    /// Seconds between cycles.
    float Delay = 0.0f;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    Routine Cycle();

    RoutineHandle m_routine;
};

} // namespace View
