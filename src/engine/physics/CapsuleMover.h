#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/LayerNames.h"

namespace Engine
{

/// An upright capsule that moves its object: it slides along what it meets, backs out of overlaps and stands on the
/// ground. The world is flat, so there are no slopes or steps to climb. Its object's rotation and scale do not count.
class CapsuleMover final : public Collider
{
public:
    struct Settings
    {
        Vector3 Center{0.0f, 1.0f, 0.0f};
        float Height = 2.0f;
        /// The gap that it keeps from what stops it.
        float SkinWidth = 0.08f;
        /// A shorter move along the ground is not made.
        float MinMoveDistance = 0.001f;
    };

    void Configure(const Settings& settings);

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

    /// Never passes through anything, however long the move.
    void Move(const Vector3& motion);

    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return m_grounded; }

    Shape WorldShape() const override;

private:
    Vector2 MoveOverGround(const Shape& self, Vector2 motion, LayerMask blocking) const;

    Settings m_settings;
    float m_radius = 0.5f;
    bool m_grounded = false;
};

} // namespace Engine
