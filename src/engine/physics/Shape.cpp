/*
 * Answers distance, contact and cast questions for one collider shape. Most of the work is done
 * from above: a point is turned into the rectangle's own axes and clamped to the rectangle to find
 * the nearest spot, and Radius then rounds the outline. Cast joins the pieces: Stretch cuts the
 * ray to the shape's heights, Sweep solves the view from above and EnterBall rounds a capsule's
 * ends. Directions need unit length for the results to be distances.
 */
#include "engine/physics/Shape.h"

namespace Engine
{
namespace
{

/// Where a ray from outside, with a unit direction, enters a circle or sphere round the origin.
template <int N>
std::optional<float> EnterBall(const VectorN<N>& start, const VectorN<N>& direction, float radius)
{
    // Pythagoras at the point closest to the centre: from (-5, 3) along (1, 0) with radius 5 it is
    // 5 away, half the chord is 4, and the ray enters at 1.
    const float toClosest = -Dot(start, direction);
    const float sqrHalfChord = radius * radius - SqrLength(start + direction * toClosest);
    if (toClosest < 0.0f || sqrHalfChord < 0.0f)
        return std::nullopt;
    return std::max(toClosest - std::sqrt(sqrHalfChord), 0.0f);
}

/// The stretch of a ray that lies between pairs of parallel planes.
struct Stretch
{
    float Enter = 0.0f;
    float Leave = Infinity;

    bool Narrow(float start, float direction, float low, float high)
    {
        // Parallel to the planes, the ray lies between them all along or not at all, and dividing
        // would blow up.
        if (std::abs(direction) < 1e-9f)
            return start >= low && start <= high;
        const float atLow = (low - start) / direction;
        const float atHigh = (high - start) / direction;
        // A negative direction meets the high plane first, hence min and max. Calls add up: each
        // one narrows what the last one left.
        Enter = std::max(Enter, std::min(atLow, atHigh));
        Leave = std::min(Leave, std::max(atLow, atHigh));
        return Enter <= Leave;
    }
};

} // namespace

Bounds Shape::WorldBounds() const
{
    const Vector2 reach = glm::abs(ToWorld({HalfSize.x, 0.0f})) + glm::abs(ToWorld({0.0f, HalfSize.y})) + Radius;
    return {{Center.x - reach.x, Bottom, Center.y - reach.y}, {Center.x + reach.x, Top, Center.y + reach.y}};
}

Shape::Contact Shape::ContactWith(Vector2 point) const
{
    const Vector2 local = ToLocal(point - Center);
    const Vector2 outside = local - glm::clamp(local, -HalfSize, HalfSize);
    if (const float distance = Length(outside); distance > 1e-6f)
        return {distance - Radius, ToWorld(outside / distance)};

    // Inside, the way out is through the nearer side: with HalfSize (2, 1) and local (1.5, 0.2)
    // the depths are 0.5 and 0.8, so it leaves along x.
    const Vector2 depth = HalfSize - glm::abs(local);
    const Vector2 out = depth.x <= depth.y ? Vector2(Sign(local.x), 0.0f) : Vector2(0.0f, Sign(local.y));
    return {-std::min(depth.x, depth.y) - Radius, ToWorld(out)};
}

std::optional<float> Shape::Sweep(Vector2 start, Vector2 direction, float radius) const
{
    const float reach = Radius + radius;
    const Vector2 from = ToLocal(start - Center);
    if (SqrLength(from - glm::clamp(from, -HalfSize, HalfSize)) <= reach * reach)
        return 0.0f;

    const Vector2 along = ToLocal(direction);
    if (HalfSize == Vector2())
        return EnterBall(from, along, reach);

    const Vector2 grown = HalfSize + reach;
    Stretch stretch;
    if (!stretch.Narrow(from.x, along.x, -grown.x, grown.x) || !stretch.Narrow(from.y, along.y, -grown.y, grown.y))
        return std::nullopt;

    const Vector2 entry = from + along * stretch.Enter;
    // Past HalfSize on both axes the entry is in a corner of the grown rectangle, where the true
    // outline is an arc, so a ray may still miss.
    const bool atCorner = reach > 0.0f && std::abs(entry.x) > HalfSize.x && std::abs(entry.y) > HalfSize.y;
    return atCorner ? EnterBall(from - glm::sign(entry) * HalfSize, along, reach) : stretch.Enter;
}

float Shape::DistanceTo(const Vector3& point) const
{
    const Vector2 local = ToLocal(FromAbove(point) - Center);
    const Vector2 beside = local - glm::clamp(local, -HalfSize, HalfSize);
    const float above = point.y - Clamp(point.y, Bottom + Radius, Top - Radius);
    return std::max(Length(Vector3(beside, above)) - Radius, 0.0f);
}

std::optional<float> Shape::Cast(const Ray& ray, float radius) const
{
    if (DistanceTo(ray.Origin) <= radius)
        return std::nullopt;
    Stretch stretch;
    if (!stretch.Narrow(ray.Origin.y, ray.Direction.y, Bottom - radius, Top + radius))
        return std::nullopt;

    // From where the ray comes level with the shape, it is a sweep seen from above.
    const Vector2 start = FromAbove(ray.PointAt(stretch.Enter));
    // Sweep measures along the ground, the ray along its slope: with direction (0.6, -0.8, 0)
    // speed is 0.6, and a sweep of 3 is 5 along the ray.
    const float speed = Length(FromAbove(ray.Direction));
    const std::optional<float> swept = Sweep(start, speed > 1e-6f ? FromAbove(ray.Direction) / speed : Across, radius);
    if (!swept || (*swept > 0.0f && *swept > (stretch.Leave - stretch.Enter) * speed))
        return std::nullopt;
    const float distance = stretch.Enter + (*swept > 0.0f ? *swept / speed : 0.0f);

    const float height = ray.PointAt(distance).y;
    // Beyond the straight part of a capsule the upright wall is not there; the ball round the
    // nearer end of its axis decides.
    const float onAxis = Clamp(height, Bottom + Radius, Top - Radius);
    if (!IsCapsule() || onAxis == height)
        return distance;
    return EnterBall(ray.Origin - Vector3(Center.x, onAxis, Center.y), ray.Direction, Radius + radius);
}

} // namespace Engine
