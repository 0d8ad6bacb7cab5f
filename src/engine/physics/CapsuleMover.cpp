#include "engine/physics/CapsuleMover.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine
{
namespace
{

/// Enough for a corner and the seams on the way to it.
constexpr int MaxSlides = 4;
/// How far one move backs away from other capsules, so that a crowd loosens rather than bursts.
constexpr float MaxShove = 0.25f;
/// Rounding leaves a resting contact this deep; it is no overlap.
constexpr float Tolerance = 1e-3f;

constexpr float Square(float x)
{
    return x * x;
}

/// One circle among the shapes round it, seen from above.
class Slider
{
public:
    Slider(const Shape& self, float radius, std::span<const Shape* const> others)
        : m_self(self), m_others(others), m_position(self.Center), m_radius(radius)
    {
    }

    Vector2 Position() const { return m_position; }

    /// Boxes push it out at once. What the capsules ask is returned, to be made as a move that the boxes can stop.
    Vector2 ResolveOverlaps()
    {
        Vector2 shove;
        for (const Shape* other : m_others)
        {
            if (other->IsCapsule() &&
                SqrLength(other->Center - m_position) >= Square(other->Radius + m_radius - Tolerance))
                continue;
            const Shape::Contact contact = other->ContactWith(m_position);
            const float depth = m_radius - contact.Distance;
            if (depth > Tolerance && IsLevelWith(*other))
                (other->IsCapsule() ? shove : m_position) += contact.Normal * depth;
        }
        return ClampLength(shove, MaxShove);
    }

    void Slide(Vector2 motion)
    {
        Vector2 lastNormal;
        for (int i = 0; i < MaxSlides && !IsZero(motion); ++i)
        {
            const float length = Length(motion);
            const Vector2 direction = motion / length;
            const Shape::Contact hit = FirstHit(direction, length);
            m_position += direction * hit.Distance;

            motion = direction * (length - hit.Distance);
            motion -= hit.Normal * Dot(motion, hit.Normal);
            // Along the second face would be into the first: it is wedged.
            if (Dot(motion, lastNormal) < -Tolerance * length)
                return;
            lastNormal = hit.Normal;
        }
    }

private:
    bool IsLevelWith(const Shape& other) const { return other.Top > m_self.Bottom && other.Bottom < m_self.Top; }

    /// Rules out most of a crowd without a square root.
    bool PassesWithinReach(const Shape& capsule, Vector2 direction, float length) const
    {
        const Vector2 toCapsule = capsule.Center - m_position;
        const float ahead = Dot(toCapsule, direction);
        const float sqrGap = SqrLength(toCapsule - direction * std::min(ahead, length));
        return (ahead > 0.0f) & (sqrGap <= Square(capsule.Radius + m_radius));
    }

    Shape::Contact FirstHit(Vector2 direction, float length) const
    {
        Shape::Contact first{length, {}};
        for (const Shape* other : m_others)
        {
            if (other->IsCapsule() && !PassesWithinReach(*other, direction, first.Distance))
                continue;
            const std::optional<float> distance = other->Sweep(m_position, direction, m_radius);
            if (!distance || *distance >= first.Distance || !IsLevelWith(*other))
                continue;
            // What it only grazes or is leaving does not stop it; that is also what keeps seams from snagging.
            const Vector2 normal = other->ContactWith(m_position + direction * *distance).Normal;
            if (Dot(direction, normal) < -1e-4f)
                first = {*distance, normal};
        }
        return first;
    }

    const Shape& m_self;
    std::span<const Shape* const> m_others;
    Vector2 m_position;
    float m_radius;
};

} // namespace

void CapsuleMover::Configure(const Settings& settings)
{
    m_settings = settings;
    m_grounded = false;
    Reshaped();
}

void CapsuleMover::SetRadius(float radius)
{
    m_radius = radius;
    Reshaped();
}

Shape CapsuleMover::WorldShape() const
{
    const Vector3 center = GetTransform().Position() + m_settings.Center;
    const float halfHeight = std::max(m_settings.Height * 0.5f, m_radius);
    return {
        .Center = FromAbove(center), .Radius = m_radius, .Bottom = center.y - halfHeight, .Top = center.y + halfHeight};
}

void CapsuleMover::Move(const Vector3& motion)
{
    const LayerMask blocking = Physics().LayersBlocking(Owner().Layer());
    const Shape self = WorldShape();

    const float toGround = Physics().GroundHeight(blocking) - self.Bottom;
    m_grounded = motion.y <= toGround + Tolerance;
    const Vector2 moved = MoveOverGround(self, FromAbove(motion), blocking);
    GetTransform().SetPosition(GetTransform().Position() + Vector3(moved.x, std::max(motion.y, toGround), moved.y));
}

Vector2 CapsuleMover::MoveOverGround(const Shape& self, Vector2 motion, LayerMask blocking) const
{
    if (Length(motion) < m_settings.MinMoveDistance)
        motion = {};
    const float radius = m_radius + m_settings.SkinWidth;
    const float reach = radius + Length(motion) + MaxShove;

    Slider slider(self, radius, Physics().ShapesNear(self.Center, reach, blocking, this));
    slider.Slide(motion + slider.ResolveOverlaps());
    return slider.Position() - self.Center;
}

} // namespace Engine
