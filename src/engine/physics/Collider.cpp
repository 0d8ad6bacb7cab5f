/*
 * Ties a collider's life to its body in the physics world: enabling adds the body, disabling
 * removes it, and changes in between merely mark it, leaving the world to ask for WorldShape
 * later. m_body is -1 whenever there is no body, which makes Reshaped harmless then.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine
{

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(GroundCollider);

void Collider::Describe(Fields& fields)
{
    fields("IsTrigger", m_isTrigger);
}

void Collider::Reshaped()
{
    if (m_body >= 0)
        GetSystem<PhysicsWorld>().MarkChanged(m_body);
}

void Collider::OnEnable()
{
    // The flag is read just here, so changing it on an enabled collider has no effect until it is
    // enabled again.
    if (m_isTrigger)
        return;
    m_body = GetSystem<PhysicsWorld>().Add(*this);
    WatchTransform(true);
}

void Collider::OnDisable()
{
    if (m_body >= 0)
        GetSystem<PhysicsWorld>().Remove(std::exchange(m_body, -1));
    WatchTransform(false);
}

void BoxCollider::SetBox(const Vector3& center, const Vector3& size)
{
    m_center = center;
    m_size = size;
    Reshaped();
}

Shape BoxCollider::WorldShape() const
{
    const Vector3 center = GetTransform().TransformPoint(m_center);
    // A mirrored object has a negative scale; half sizes must stay positive.
    const Vector3 half = glm::abs(m_size * GetTransform().WorldScale()) * 0.5f;
    const Vector2 across = Normalized(FromAbove(GetTransform().Right()));
    return {.Center = FromAbove(center),
            .Across = IsZero(across) ? Vector2(1.0f, 0.0f) : across,
            .HalfSize = FromAbove(half),
            .Bottom = center.y - half.y,
            .Top = center.y + half.y};
}

void BoxCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields("Center", m_center);
    fields("Size", m_size);
}

} // namespace Engine
