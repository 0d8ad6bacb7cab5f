/*
 * Keeps a slot for each registered collider and answers casts, overlaps and ground heights from
 * those slots. Updates are lazy: adding or changing a collider queues its slot, and BeginQuery
 * refreshes the queue before a query reads anything. Ordinary bodies are found through the broad
 * phase, while grounds have a list of their own. Queries share the stamps and result buffers, so
 * one must not start inside another's visit, and a returned span is good at most until the same
 * query runs again.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/assets/Assets.h"

namespace Engine
{

PhysicsWorld::PhysicsWorld()
{
    // All layers block one another until a pair is listed; a pair is then cleared in both
    // directions, so its order does not matter.
    m_blocking.fill(AllLayers);
    for (const DataNode& pair : Assets::LoadData("Settings/Layers").At("PassThrough").Items())
    {
        if (pair.Items().size() != 2)
            pair.Fail("expected two layers");
        const int first = ReadLayer(pair.Items()[0]);
        const int second = ReadLayer(pair.Items()[1]);
        m_blocking[first] &= ~LayerBit(second);
        m_blocking[second] &= ~LayerBit(first);
    }
}

int PhysicsWorld::Add(Collider& collider)
{
    // Growing happens here alone: the lists get room for as many bodies as m_bodies can hold, so
    // removing, marking and querying need not allocate. m_near has one element more because
    // ShapesNear writes a candidate before it knows whether to keep it.
    if (m_spareBodies.empty())
    {
        m_spareBodies.push_back(static_cast<int>(m_bodies.size()));
        m_bodies.emplace_back();
        m_spareBodies.reserve(m_bodies.capacity());
        m_changed.reserve(m_bodies.capacity());
        m_near.resize(m_bodies.capacity() + 1);
        m_broadPhase.Reserve(m_bodies.capacity());
    }
    const int body = m_spareBodies.back();
    m_spareBodies.pop_back();
    m_bodies[body].Owner = &collider;
    if (collider.IsGround())
        m_grounds.push_back(body);
    MarkChanged(body);
    return body;
}

void PhysicsWorld::Remove(int body)
{
    // Leaving the cells empty lets the slot's next owner start outside the grid. The Changed flag
    // stays as it is: if the slot is still queued, that entry serves the next owner, or is skipped
    // when there is none.
    m_broadPhase.Remove(body, std::exchange(m_bodies[body].Cells, {}));
    m_bodies[body].Owner = nullptr;
    std::erase(m_grounds, body);
    m_spareBodies.push_back(body);
}

void PhysicsWorld::MarkChanged(int body)
{
    // The flag keeps a body from being queued twice, however often it moves between queries.
    if (!std::exchange(m_bodies[body].Changed, true))
        m_changed.push_back(body);
}

void PhysicsWorld::BeginQuery()
{
    for (const int body : m_changed)
        Refresh(body);
    m_changed.clear();
    // A new number makes all earlier LastQuery stamps stale at once, without a pass over the
    // bodies.
    ++m_query;
}

void PhysicsWorld::Refresh(int index)
{
    Body& body = m_bodies[index];
    // Cleared before the owner is checked, or an emptied slot could never be queued again once
    // reused.
    body.Changed = false;
    if (!body.Owner)
        return;
    body.Form = body.Owner->WorldShape();
    body.OuterRadius = Length(body.Form.HalfSize) + body.Form.Radius;
    body.LayerBit = LayerBit(body.Owner->Owner().Layer());
    if (body.Owner->IsGround())
        return;

    const Bounds bounds = body.Form.WorldBounds();
    m_extent.Encapsulate(bounds);
    const BroadPhase::Cells cells = BroadPhase::Covering(FromAbove(bounds.Min), FromAbove(bounds.Max));
    // Most small moves stay within the same cells and need no relinking.
    if (cells == body.Cells)
        return;
    // The old cells must be exactly those it was inserted with, since the broad phase searches
    // each list until it meets the body.
    m_broadPhase.Remove(index, std::exchange(body.Cells, cells));
    m_broadPhase.Insert(index, cells);
}

template <typename Visit>
void PhysicsWorld::ForEachNewBody(Vector2 min, Vector2 max, LayerMask mask, Visit&& visit)
{
    m_broadPhase.ForEachBody(BroadPhase::Covering(min, max),
                             [&](int index)
                             {
                                 Body& body = m_bodies[index];
                                 // A body spanning several cells turns up once per cell; the stamp
                                 // lets just the first through.
                                 if ((body.LayerBit & mask) && std::exchange(body.LastQuery, m_query) != m_query)
                                     visit(body);
                             });
}

template <typename Visit>
void PhysicsWorld::ForEachGround(LayerMask mask, Visit&& visit)
{
    for (const int ground : m_grounds)
    {
        if (m_bodies[ground].LayerBit & mask)
            visit(m_bodies[ground]);
    }
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                                   float maxDistance, LayerMask mask)
{
    const Ray ray{origin, Normalized(direction)};
    if (IsZero(ray.Direction))
        return std::nullopt;

    BeginQuery();
    RaycastHit nearest{nullptr, maxDistance};
    const auto test = [&](const Body& body)
    {
        const std::optional<float> distance = body.Form.Cast(ray, radius);
        // Distances start at maxDistance, so a hit at exactly that range counts while nothing has
        // been found. Later ties keep the earlier hit.
        if (distance && (*distance < nearest.Distance || (*distance == nearest.Distance && !nearest.Collider)))
            nearest = {body.Owner, *distance};
    };
    ForEachGround(mask, test);

    // A piece at a time, so that an early hit spares the rest.
    constexpr float Stride = 2.0f * BroadPhase::CellSize;
    // Ends the walk even when maxDistance is infinite, as no body in the grid lies farther off
    // than this.
    const float beyondEverything = Distance(origin, m_extent.Center()) + Length(m_extent.Extents()) + radius;
    // Pieces are 4 long. A hit at 3 ends the walk after the first; a hit at 5 still needs the
    // piece from 4 to 5, where something nearer may lie.
    for (float travelled = 0.0f; travelled <= std::min(nearest.Distance, beyondEverything); travelled += Stride)
    {
        const Vector2 from = FromAbove(ray.PointAt(travelled));
        const Vector2 to = FromAbove(ray.PointAt(std::min(travelled + Stride, nearest.Distance)));
        ForEachNewBody(glm::min(from, to) - radius, glm::max(from, to) + radius, mask, test);
    }
    return nearest.Collider ? std::optional(nearest) : std::nullopt;
}

Collider* PhysicsWorld::OverlapSphere(const Vector3& center, float radius, LayerMask mask)
{
    BeginQuery();
    RaycastHit nearest{nullptr, Infinity};
    const auto test = [&](const Body& body)
    {
        if (const float distance = body.Form.DistanceTo(center); distance <= radius && distance < nearest.Distance)
            nearest = {body.Owner, distance};
    };
    ForEachGround(mask, test);
    ForEachNewBody(FromAbove(center) - radius, FromAbove(center) + radius, mask, test);
    return nearest.Collider;
}

std::span<Collider* const> PhysicsWorld::CapsulesTouching(const Shape& volume, LayerMask mask)
{
    BeginQuery();
    m_touching.clear();
    const Bounds bounds = volume.WorldBounds();
    ForEachNewBody(FromAbove(bounds.Min), FromAbove(bounds.Max), mask,
                   [&](const Body& body)
                   {
                       const Shape& other = body.Form;
                       const bool level = other.Bottom <= volume.Top && other.Top >= volume.Bottom;
                       // Measures from the volume to the capsule's centre line, so reaching its
                       // radius exactly counts as touching.
                       if (other.IsCapsule() && level && volume.ContactWith(other.Center).Distance <= other.Radius)
                           m_touching.push_back(body.Owner);
                   });
    return m_touching;
}

float PhysicsWorld::GroundHeight(LayerMask mask)
{
    BeginQuery();
    // With no ground on these layers the result stays at minus infinity, and a mover that takes
    // the higher of its own motion and the ground simply keeps falling.
    float height = -Infinity;
    ForEachGround(mask, [&](const Body& ground) { height = std::max(height, ground.Form.Top); });
    return height;
}

std::span<const Shape* const> PhysicsWorld::ShapesNear(Vector2 point, float reach, LayerMask mask,
                                                       const Collider* except)
{
    BeginQuery();
    std::size_t count = 0;
    // The hottest loop of a crowd, and no branch in it could be predicted: each body is written, and kept or not.
    m_broadPhase.ForEachBody(BroadPhase::Covering(point - reach, point + reach),
                             [&](int index)
                             {
                                 Body& body = m_bodies[index];
                                 const float limit = reach + body.OuterRadius;
                                 const bool isNew = std::exchange(body.LastQuery, m_query) != m_query;
                                 const bool isNear = SqrLength(body.Form.Center - point) <= limit * limit;
                                 // A rejected body is overwritten by the next, because count moves
                                 // on by 0 or 1. The single & evaluates all the tests without
                                 // branching.
                                 m_near[count] = &body.Form;
                                 count += isNew & isNear & ((body.LayerBit & mask) != 0) & (body.Owner != except);
                             });
    return std::span(m_near).first(count);
}

} // namespace Engine
