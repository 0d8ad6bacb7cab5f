#pragma once

#include "core/Prelude.h"

namespace View
{

/// Spins its object about the world's axes.
class RotateTransformAnimation final : public Component
{
public:
    /// Euler degrees a second.
    Vector3 AngularVelocity;
    /// Ignores whatever else turns the object, its parent included.
    bool IndependentRotation = false;

    void Describe(Fields& fields) override;

private:
    void Awake() override { m_rotation = GetTransform().Rotation(); }
    void LateUpdate() override;

    Quaternion m_rotation;
};

} // namespace View
