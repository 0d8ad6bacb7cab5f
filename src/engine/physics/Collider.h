#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

/// Something solid on its object's layer, there while it is enabled. Queries see its moves at once.
class Collider : public Component
{
public:
    /// A trigger only marks a volume: movers and queries pass through it.
    bool IsTrigger() const { return m_isTrigger; }

    /// Also while disabled.
    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().WorldBounds(); }

    void Describe(Fields& fields) override;

protected:
    /// After a change of size.
    void Reshaped();

private:
    friend class PhysicsWorld;

    virtual bool IsGround() const { return false; }

    void OnEnable() final;
    void OnDisable() final;
    void OnTransformChanged() final { Reshaped(); }
    void OnLayerChanged() final { Reshaped(); }

    int m_body = -1;
    bool m_isTrigger = false;
};

/// An upright box: of its object's rotation only the yaw counts.
class BoxCollider : public Collider
{
public:
    void SetBox(const Vector3& center, const Vector3& size);

    Shape WorldShape() const override;
    void Describe(Fields& fields) override;

private:
    Vector3 m_center;
    Vector3 m_size{1.0f};
};

/// The floor. Queries and bounds see its box; movers stand on its top face as on a plane without end.
class GroundCollider final : public BoxCollider
{
    bool IsGround() const override { return true; }
};

} // namespace Engine
