/*
 * Builds the basic solids out of rings of points. Outlines are made flat, with a Vector2's y
 * standing for z, then lifted to heights and joined by walls and end faces; Lathe and Tube sweep
 * their rings instead. Rings run clockwise seen from above and are stacked from the bottom up, and
 * walls join rings with equal numbers of points. The irregular solids draw from a random stream in
 * a fixed order, so reordering the draws changes the shape that a seed gives.
 */
#include "engine/modelling/Primitives.h"

#include "engine/math/Quaternion.h"

namespace Engine::Primitives
{
namespace
{

// Clockwise from forward, seen from above: 0 gives (0, 1), which is +z, and 90 gives (1, 0), which
// is +x.
Vector2 Heading(float degrees)
{
    return {std::sin(degrees * Deg2Rad), std::cos(degrees * Deg2Rad)};
}

float Share(int index, int count)
{
    return static_cast<float>(index) / static_cast<float>(count);
}

Vector3 Lift(Vector2 point, float y)
{
    return {point.x, y, point.y};
}

Ring Lift(std::span<const Vector2> outline, float y)
{
    Ring ring;
    for (const Vector2& point : outline)
        ring.push_back(Lift(point, y));
    return ring;
}

bool IsClockwise(std::span<const Vector2> outline)
{
    return AreaNormal(Lift(outline, 0.0f)).y > 0.0f;
}

// Eight corners, clockwise from the forward side. A cut of 0 makes them coincide in pairs but
// keeps all eight, so rings with different cuts can still be joined.
Ring CutRectangle(Vector2 half, float cut, float y)
{
    const Vector2 inner = half - cut;
    return {{inner.x, y, half.y},   {half.x, y, inner.y},   {half.x, y, -inner.y}, {inner.x, y, -half.y},
            {-inner.x, y, -half.y}, {-half.x, y, -inner.y}, {-half.x, y, inner.y}, {-inner.x, y, half.y}};
}

// Moves each edge inward by the distance. The inward side is to the right of the edge, so the
// outline must be clockwise.
std::vector<Vector2> Inset(std::span<const Vector2> outline, float distance)
{
    const std::size_t count = outline.size();
    const auto inward = [&](std::size_t edge)
    {
        const Vector2 along = Normalized(outline[(edge + 1) % count] - outline[edge % count]);
        return Vector2(along.y, -along.x);
    };
    std::vector<Vector2> inset;
    for (std::size_t i = 0; i < count; ++i)
    {
        // Adding the count first keeps the unsigned index from wrapping at the first point.
        const Vector2 before = inward(i + count - 1);
        // The sum of both normals over 1 plus their dot product is the exact mitre: at a right
        // angle the corner moves by the distance along both normals, and on a straight line by the
        // distance along the shared one.
        const Vector2 after = inward(i);
        // The limit keeps the mitre of a sharp tip from shooting through the far side.
        inset.push_back(outline[i] + (before + after) * distance / std::max(1.0f + Dot(before, after), 0.3f));
    }
    return inset;
}

/// Foot, lower shoulder, upper shoulder and crown.
Solid BevelledStack(const std::array<Ring, 4>& rings)
{
    Solid solid;
    solid.AddReversedFace(rings[0]);
    // The first and last walls are the bevels; the middle one is the side.
    for (std::size_t i = 0; i < 3; ++i)
        solid.AddWall(rings[i], rings[i + 1], 0, i != 1);
    solid.AddFace(rings[3]);
    return solid;
}

/// The points of the ring that one point of a profile sweeps out.
Ring Sweep(Vector2 point, int sides, float arc)
{
    Ring ring;
    const bool whole = arc >= 360.0f;
    // A full turn starts half a side in, so that a flat side faces forward: four sides have
    // corners at 45, 135, 225 and 315 degrees. A partial arc is centred on forward and needs one
    // more point, as its end does not meet its start: 180 degrees in four sides gives -90, -45, 0,
    // 45 and 90.
    const float start = whole ? 180.0f / static_cast<float>(sides) : -arc * 0.5f;
    for (int i = 0; i < sides + (whole ? 0 : 1); ++i)
        ring.push_back(Lift(Heading(start + arc * Share(i, sides)) * point.x, point.y));
    return ring;
}

// Stretches the solid to exactly this size, centred over the origin with its foot at y = 0. It
// divides by the old size, so the solid needs some extent along all three axes.
void FitOnOrigin(Solid& solid, const Vector3& size)
{
    const Bounds bounds = solid.GetBounds();
    const Vector3 foot(bounds.Center().x, bounds.Min.y, bounds.Center().z);
    solid.Deform([&](const Vector3& corner) { return (corner - foot) / bounds.Size() * size; });
}

std::vector<Vector2> IrregularOutline(int sides, float unevenness, RandomStream& random)
{
    const float start = random.Range(0.0f, 360.0f);
    std::vector<Vector2> outline;
    for (int i = 0; i < sides; ++i)
    {
        // Slips of less than half a step keep the corners in order around the circle. At an
        // unevenness of 0.25, neighbours stay at least half a step apart.
        const float slip = random.Range(-unevenness, unevenness) / static_cast<float>(sides);
        const float radius = random.Range(1.0f - unevenness, 1.0f);
        outline.push_back(Heading(start + 360.0f * (Share(i, sides) + slip)) * radius);
    }
    return outline;
}

/// Pushes a round outline half way into the corners of its square, where a box collider would be empty air.
std::vector<Vector2> Squarer(std::vector<Vector2> outline)
{
    // The factor is 1 on the axes and about 1.19 on the diagonals, where reaching the square's
    // corner would take 1.41.
    for (Vector2& point : outline)
        point *= std::sqrt(Length(point) / std::max(std::abs(point.x), std::abs(point.y)));
    return outline;
}

std::vector<Vector2> ToothedOutline(int teeth, std::initializer_list<Vector2> toothSharesAndRadii)
{
    std::vector<Vector2> outline;
    for (int i = 0; i < teeth; ++i)
    {
        for (const Vector2& corner : toothSharesAndRadii)
            outline.push_back(Heading(360.0f * (Share(i, teeth) + corner.x * Share(1, teeth))) * corner.y);
    }
    return outline;
}

} // namespace

Solid Box(const Vector3& size, Bevel bevel, float chamfer)
{
    const Vector2 half(size.x * 0.5f, size.z * 0.5f);
    const float top = size.y * 0.5f;
    const float widest = std::min(half.x, half.y);
    // The bottom bevel may take up to half the height and the top one whatever is left. At height
    // 1, two bevels of 0.8 both end up as 0.5 on a wide enough box.
    bevel = {std::min({bevel.Top, widest, size.y}), std::min({bevel.Bottom, widest, top})};
    bevel.Top = std::min(bevel.Top, size.y - bevel.Bottom);
    // The cut is at least as large as either bevel, because the foot and crown subtract the bevel
    // from it and must not go below 0.
    const float cut = std::min(std::max({chamfer, bevel.Top, bevel.Bottom}), widest);
    return BevelledStack({CutRectangle(half - bevel.Bottom, cut - bevel.Bottom, -top),
                          CutRectangle(half, cut, bevel.Bottom - top), CutRectangle(half, cut, top - bevel.Top),
                          CutRectangle(half - bevel.Top, cut - bevel.Top, top)});
}

Solid Extrusion(std::span<const Vector2> outline, float thickness, Bevel bevel)
{
    std::vector<Vector2> points(outline.begin(), outline.end());
    // Inset needs a clockwise outline, and so do faces that are to look outward.
    if (!IsClockwise(points))
        std::ranges::reverse(points);
    // Without thickness there is a single face, looking up.
    if (thickness <= 0.0f)
    {
        Solid sheet;
        sheet.AddFace(Lift(points, 0.0f));
        return sheet;
    }
    const float top = thickness * 0.5f;
    bevel.Bottom = std::min(bevel.Bottom, top);
    bevel.Top = std::min(bevel.Top, thickness - bevel.Bottom);
    return BevelledStack({Lift(Inset(points, bevel.Bottom), -top), Lift(points, bevel.Bottom - top),
                          Lift(points, top - bevel.Top), Lift(Inset(points, bevel.Top), top)});
}

// Turns a profile of (radius, height) points about the y axis. A profile that ends where it starts
// is a closed ring, like the section of a torus; an open one is joined to the axis at both ends.
// It needs at least two points.
Solid Lathe(std::span<const Vector2> profile, int sides, float arc)
{
    const bool isRing = Approximately(profile.front(), profile.back());
    const bool whole = arc >= 360.0f;
    std::vector<Vector2> section(profile.begin(), profile.end());
    if (!isRing)
    {
        section.insert(section.begin(), {0.0f, profile.front().y});
        section.emplace_back(0.0f, profile.back().y);
    }
    // The direction of the section decides which way the walls face, so either order of writing
    // the profile will do.
    if (IsClockwise(section))
        std::ranges::reverse(section);

    std::vector<Ring> rings;
    for (const Vector2& point : section)
        rings.push_back(Sweep(point, sides, std::min(arc, 360.0f)));

    Solid solid;
    if (whole && !isRing)
    {
        // Leaves out the two rings on the axis, which have no radius. They sit at the two ends, so
        // the same range holds after a reversal.
        solid.AddStack(std::span(rings).subspan(1, profile.size()));
        return solid;
    }
    // A profile of n points has n - 1 bands. In an open one the first ring lies on the axis, so
    // bands lag by one and the walls that close the ends borrow the nearest: four points give 0,
    // 0, 1, 2, 2.
    const int lastBand = static_cast<int>(profile.size()) - 2;
    for (int i = 0; i + 1 < static_cast<int>(rings.size()); ++i)
        solid.AddWall(rings[i], rings[i + 1], Clamp(isRing ? i : i - 1, 0, lastBand), false, !whole);
    // A partial turn leaves two cut ends open; one face is reversed so that both look outward.
    if (!whole)
    {
        Ring start, end;
        for (const Ring& ring : rings)
        {
            start.push_back(ring.front());
            end.push_back(ring.back());
        }
        solid.AddFace(start);
        solid.AddReversedFace(end);
    }
    return solid;
}

Solid Tube(std::span<const Vector3> path, std::span<const float> radii, int sides)
{
    std::vector<Ring> rings;
    Quaternion frame;
    for (std::size_t i = 0; i < path.size(); ++i)
    {
        // The missing neighbour at either end counts as zero, so an end ring faces along its only
        // segment, and a ring at a bend faces halfway between its two. Each path point needs a
        // radius of its own.
        const Vector3 arriving = i > 0 ? Normalized(path[i] - path[i - 1]) : Vector3();
        const Vector3 leaving = i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : Vector3();
        // Carried along from ring to ring, so that the pipe does not twist.
        frame = FromToRotation(frame * Axis::Up, arriving + leaving) * frame;
        Ring& ring = rings.emplace_back(Sweep({radii[i], 0.0f}, sides, 360.0f));
        for (Vector3& point : ring)
            point = path[i] + frame * point;
    }
    Solid solid;
    solid.AddStack(rings);
    return solid;
}

Solid Rock(const Vector3& size, int sides, int bands, RandomStream& random)
{
    const std::vector<Vector2> outline = Squarer(IrregularOutline(sides, 0.25f, random));
    const Vector2 drift = random.InsideUnitCircle() * 0.2f;
    const Vector2 slope = random.InsideUnitCircle() * 0.22f;
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band)
    {
        // The exponent makes the lower bands taller: the first of four ends at about 0.33 instead
        // of 0.25.
        const float height = std::pow(Share(band, bands), 0.8f);
        // Widest at three tenths of the height, about 0.91 at the foot and 0.53 at the top.
        const float girth = 1.0f - 0.95f * (height - 0.3f) * (height - 0.3f);
        // The first and last rings get no random rise. The foot stays level and the top a flat,
        // sloping plane, so both can be closed by a single flat face.
        const float raggedness = band == 0 || band == bands ? 0.0f : 0.3f / static_cast<float>(bands);
        Ring& ring = rings.emplace_back();
        for (const Vector2& direction : outline)
        {
            const Vector2 point = direction * girth * random.Range(0.85f, 1.1f) + drift * height;
            const float rise = random.Range(-raggedness, raggedness);
            ring.push_back(Lift(point, height * (1.0f + Dot(point, slope)) + rise));
        }
    }
    Solid solid;
    solid.AddStack(rings);
    FitOnOrigin(solid, size);
    return solid;
}

Solid Mesa(const Vector3& size, int sides, int bands, RandomStream& random)
{
    std::vector<Vector2> outline = IrregularOutline(sides, 0.22f, random);
    // Shrinks the shared outline in place, so the narrowing adds up from band to band and no ledge
    // juts out over the one below.
    const auto narrow = [&](float least, float most)
    {
        for (Vector2& point : outline)
            point *= 1.0f - random.Range(least, most) / static_cast<float>(bands);
    };

    Solid solid;
    Ring below = Lift(outline, 0.0f);
    solid.AddReversedFace(below);
    for (int band = 0; band < bands; ++band)
    {
        // The jitter is at most a fifth of a band, so two ledges stay at least 0.6 of a band apart
        // and the brink, 0.15 below its ledge, stays above the previous one.
        const float height = Share(band + 1, bands) + random.Range(-0.2f, 0.2f) / static_cast<float>(bands);
        narrow(0.0f, 0.15f);
        const Ring brink = Lift(outline, height - 0.15f / static_cast<float>(bands));
        narrow(0.1f, 0.45f);
        const Ring ledge = Lift(outline, height);
        solid.AddWall(below, brink, band);
        // Marked as a bevel, so the rim of each ledge takes the edge colour.
        solid.AddWall(brink, ledge, band, true);
        below = ledge;
    }
    solid.AddFace(below, bands - 1);
    FitOnOrigin(solid, size);
    return solid;
}

Solid Crystal(float radius, float height, int sides, RandomStream& random)
{
    // The point is 1.3 to 2 radii long but at most 45% of the height: with radius 1 and height 2
    // the shoulder sits at 1.1.
    const float shoulderHeight = height - std::min(radius * random.Range(1.3f, 2.0f), height * 0.45f);
    const Vector3 tip = Lift(random.InsideUnitCircle() * radius * 0.25f, height);
    Ring foot, shoulder;
    for (const Vector2& direction : IrregularOutline(sides, 0.15f, random))
    {
        foot.push_back(Lift(direction * radius * 0.65f, 0.0f));
        shoulder.push_back(Lift(direction * radius, shoulderHeight * random.Range(0.94f, 1.04f)));
    }
    Solid solid;
    solid.AddReversedFace(foot);
    solid.AddWall(foot, shoulder, 0);
    // The tip is repeated once per shoulder corner, because a wall pairs the points of its two
    // rings.
    solid.AddWall(shoulder, Ring(shoulder.size(), tip), 1, true);
    return solid;
}

std::vector<Vector2> PolygonOutline(float radius, int sides)
{
    // The half step turns a flat side forward, in line with the rings that Sweep makes for a full
    // turn.
    return ToothedOutline(sides, {{0.5f, radius}});
}

std::vector<Vector2> StarOutline(float outerRadius, float innerRadius, int points)
{
    return ToothedOutline(points, {{0.0f, outerRadius}, {0.5f, innerRadius}});
}

std::vector<Vector2> GearOutline(float outerRadius, float innerRadius, int teeth)
{
    return ToothedOutline(teeth,
                          {{-0.3f, innerRadius}, {-0.16f, outerRadius}, {0.16f, outerRadius}, {0.3f, innerRadius}});
}

// Angles are in degrees, 0 pointing away from the axis and 90 up. Both ends are included, so there
// are steps + 1 points, and steps must be at least 1. An arc from 0 to 360 ends where it began,
// which Lathe takes as a closed ring.
std::vector<Vector2> ArcProfile(Vector2 center, float radius, float from, float to, int steps)
{
    std::vector<Vector2> profile;
    for (int i = 0; i <= steps; ++i)
        profile.push_back(center + Heading(90.0f - Lerp(from, to, Share(i, steps))) * radius);
    return profile;
}

} // namespace Engine::Primitives
