#pragma once

#include "core/Prelude.h"

namespace View
{

/// Spins a piece of the interface on real time.
class RotateMenuTransformAnimation final : public Component
{
public:
    /// Degrees a second, counter-clockwise.
    float AngularVelocity = 0.0f;

    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;
};

} // namespace View
