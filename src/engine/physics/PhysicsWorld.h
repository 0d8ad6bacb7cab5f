#pragma once

#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/System.h"
#include "engine/scene/LayerNames.h"

namespace Engine
{

struct RaycastHit
{
    Engine::Collider* Collider = nullptr;
    float Distance = 0.0f;
};

/// Every enabled collider that is not a trigger. Queries allocate nothing, and break ties the same way on every run.
class PhysicsWorld final : public System
{
public:
    PhysicsWorld();

    /// The nearest hit. A collider that holds the origin is skipped, and a zero direction hits nothing.
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      LayerMask mask)
    {
        return SphereCast(origin, 0.0f, direction, maxDistance, mask);
    }

    /// The same for a sphere, skipping what it touches at the start.
    std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         float maxDistance, LayerMask mask);

    /// The nearest collider that the sphere touches, or null.
    Collider* OverlapSphere(const Vector3& center, float radius, LayerMask mask);

    /// The capsules that touch the volume or lie in it. Valid until the next query.
    std::span<Collider* const> CapsulesTouching(const Shape& volume, LayerMask mask);

    /// The layers that stop a mover on that layer; Settings/Layers.json lists the exceptions.
    LayerMask LayersBlocking(int layer) const { return m_blocking[layer & (LayerCount - 1)]; }

    /// The top of the highest ground; minus infinity without one.
    float GroundHeight(LayerMask mask);

    /// What lies within `reach` of the point when seen from above, and perhaps a little more; no ground.
    /// Valid until the next query.
    std::span<const Shape* const> ShapesNear(Vector2 point, float reach, LayerMask mask,
                                             const Collider* except = nullptr);

private:
    friend class Collider;

    struct Body
    {
        Shape Form;
        /// Of the circle round Form.Center that holds it.
        float OuterRadius = 0.0f;
        LayerMask LayerBit = 0;
        std::uint32_t LastQuery = 0;
        BroadPhase::Cells Cells;
        Collider* Owner = nullptr;
        bool Changed = false;
    };

    int Add(Collider& collider);
    void Remove(int body);
    void MarkChanged(int body);

    void BeginQuery();
    void Refresh(int body);
    template <typename Visit>
    void ForEachNewBody(Vector2 min, Vector2 max, LayerMask mask, Visit&& visit);
    template <typename Visit>
    void ForEachGround(LayerMask mask, Visit&& visit);

    std::vector<Body> m_bodies;
    std::vector<int> m_spareBodies;
    std::vector<int> m_changed;
    std::vector<int> m_grounds;
    std::vector<const Shape*> m_near;
    std::vector<Collider*> m_touching;
    BroadPhase m_broadPhase;
    /// Holds everywhere a body has been, so that a long ray need not be followed further.
    Bounds m_extent;
    std::array<LayerMask, LayerCount> m_blocking;
    std::uint32_t m_query = 0;
};

inline PhysicsWorld& Physics()
{
    return GetSystem<PhysicsWorld>();
}

} // namespace Engine
