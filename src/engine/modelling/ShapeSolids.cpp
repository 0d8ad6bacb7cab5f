/*
 * Builds the solid for each primitive kind from the measures in the shape's data. MakePrimitive
 * picks the builder, which reads the value in the form its kind expects and hands an outline,
 * profile or path to the functions of Primitives. MakeSolid then deforms the result, so taper,
 * lean and roughness work alike for all kinds. The same seed feeds both the random primitives and
 * the roughness.
 */
#include "engine/math/Noise.h"
#include "engine/modelling/Primitives.h"
#include "engine/modelling/Shape.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

using namespace Primitives;

template <typename Point>
std::vector<Point> ReadPoints(const DataNode& list, std::size_t least)
{
    auto points = ReadAs<std::vector<Point>>(list);
    if (points.size() < least)
        list.Fail(fmt::format("expected at least {} points", least));
    return points;
}

/// Sizes are written as they come out, whichever way the axis is laid.
Vector3 UprightSize(const Shape& shape)
{
    // A vector on the left of the matrix is multiplied by its transpose, which undoes the laying.
    // With the axis along X, a size of [4, 1, 2] becomes (2, 4, 1): the upright height of 4 ends
    // up along x.
    return ReadAs<Vector3>(*shape.Value) * glm::mat3(AxisMatrix(shape.Axis));
}

Bevel BevelOf(const Shape& shape)
{
    return {shape.Bevel.x, shape.Bevel.y};
}

Solid Scaled(Solid solid, const Vector3& scale)
{
    solid.Deform([&](const Vector3& corner) { return corner * scale; });
    return solid;
}

Solid MakeWedge(const Shape& shape)
{
    const Vector3 half = UprightSize(shape) * 0.5f;
    // The side view, with depth as the outline's x and height as its z. A ridge of -1 puts the
    // peak straight above the back edge, 0 above the middle.
    const std::array<Vector2, 3> side{{{-half.z, -half.y}, {shape.Ridge * half.z, half.y}, {half.z, -half.y}}};
    Solid solid = Extrusion(side, half.x * 2.0f, BevelOf(shape));
    // Turns the extrusion over: its thickness becomes the width, its z the height and its x the
    // depth. The axes move round in a cycle, which is a rotation, so the faces go on looking
    // outward. The bevels end up at the two ends along x.
    solid.Deform([](const Vector3& corner) { return Vector3(corner.y, corner.z, corner.x); });
    return solid;
}

Solid MakeCylinder(const Shape& shape, int usualSides)
{
    const auto size = ReadAs<Vector2>(*shape.Value);
    const int sides = shape.Sides.value_or(usualSides);
    // The value is radius and height. A whole cylinder is extruded because that takes a bevel;
    // only the lathe can leave part of the turn open, and there the bevel has no effect. For [2,
    // 3] the profile runs from (2, -1.5) to (2, 1.5).
    if (shape.Arc >= 360.0f)
        return Extrusion(PolygonOutline(size.x, sides), size.y, BevelOf(shape));
    return Lathe(std::array{size * Vector2(1.0f, -0.5f), size * Vector2(1.0f, 0.5f)}, sides, shape.Arc);
}

Solid MakeCone(const Shape& shape)
{
    const auto size = ReadAs<Vector2>(*shape.Value);
    // The profile ends at radius 0, which draws the top together into a point.
    return Lathe(std::array{size * Vector2(1.0f, -0.5f), size * Vector2(0.0f, 0.5f)}, shape.Sides.value_or(8),
                 shape.Arc);
}

Solid MakeGlobe(const Shape& shape, float fromLatitude)
{
    const int sides = shape.Sides.value_or(8);
    // Keeps the facets about as tall as they are wide: 8 sides give a sphere 5 rings and a dome 3.
    // The minimum of 2 holds for this default only, not for a number that is given.
    const int usualRings = fromLatitude < 0.0f ? sides / 2 + 1 : sides / 4 + 1;
    const auto profile = ArcProfile({}, 1.0f, fromLatitude, 90.0f, shape.Rings.value_or(std::max(usualRings, 2)));
    // The profile has a radius of 1, so the sizes act as radii and not as full widths: a sphere of
    // [1, 2, 1] is up to 4 high. A dome has its foot at y = 0.
    return Scaled(Lathe(profile, sides, shape.Arc), UprightSize(shape));
}

Solid MakeRing(const Shape& shape)
{
    const auto [outer, inner, height] = ReadAs<std::array<float, 3>>(*shape.Value);
    const int sides = shape.Sides.value_or(12);
    const float top = height * 0.5f;
    const float cut = shape.Bevel.x;
    // Ends where it began, which makes the lathe leave a hole instead of capping it. Only the top
    // bevel is used. With outer 2, inner 1, height 1 and a cut of 0.1, the upper edge runs from
    // (2, 0.4) over (1.9, 0.5) and (1.1, 0.5) to (1, 0.4).
    const std::vector<Vector2> profile{{inner, -top},      {outer, -top},      {outer, top - cut}, {outer - cut, top},
                                       {inner + cut, top}, {inner, top - cut}, {inner, -top}};
    return Lathe(profile, sides, shape.Arc);
}

Solid MakeTorus(const Shape& shape)
{
    const auto [radius, thickness] = ReadAs<std::array<float, 2>>(*shape.Value);
    auto profile = ArcProfile({radius, 0.0f}, thickness, 0.0f, 360.0f, std::max(shape.Rings.value_or(4), 3));
    // Rounding can leave the point at 360 degrees slightly off the one at 0, and the lathe needs
    // them equal to see a closed ring.
    profile.back() = profile.front();
    return Lathe(profile, shape.Sides.value_or(12), shape.Arc);
}

Solid MakeToothed(const Shape& shape, std::vector<Vector2> (*outline)(float, float, int))
{
    const auto [outer, inner, height] = ReadAs<std::array<float, 3>>(*shape.Value);
    // Sides counts the points of a star or the teeth of a gear.
    return Extrusion(outline(outer, inner, shape.Sides.value_or(8)), height, BevelOf(shape));
}

Solid MakeQuad(const Shape& shape)
{
    const Vector2 half = ReadAs<Vector2>(*shape.Value) * 0.5f;
    // The corners go round the edge in order; with no thickness they become one face that looks
    // up.
    return Extrusion(std::array{-half, Vector2(-half.x, half.y), half, Vector2(half.x, -half.y)}, 0.0f, {});
}

Solid MakeTube(const Shape& shape)
{
    const auto path = ReadPoints<Vector3>(*shape.Value, 2);
    std::vector radii(path.size(), 0.1f);
    if (shape.Radius && shape.Radius->IsNumber())
        std::ranges::fill(radii, shape.Radius->AsFloat());
    else if (shape.Radius)
        ReadValue(radii, *shape.Radius);
    // The counts can differ only after a list was read, so Radius is not null when it reports the
    // failure.
    if (radii.size() != path.size())
        shape.Radius->Fail("expected one radius, or one for each point");
    return Tube(path, radii, shape.Sides.value_or(5));
}

Solid MakePrimitive(const Shape& shape, RandomStream random)
{
    const DataNode& value = *shape.Value;
    switch (shape.Kind)
    {
    case ShapeKind::Box: return Box(UprightSize(shape), BevelOf(shape), shape.Chamfer);
    case ShapeKind::Wedge: return MakeWedge(shape);
    case ShapeKind::Cylinder: return MakeCylinder(shape, 8);
    case ShapeKind::Prism: return MakeCylinder(shape, 6);
    case ShapeKind::Cone: return MakeCone(shape);
    case ShapeKind::Sphere: return MakeGlobe(shape, -90.0f);
    case ShapeKind::Dome: return MakeGlobe(shape, 0.0f);
    case ShapeKind::Ring: return MakeRing(shape);
    case ShapeKind::Torus: return MakeTorus(shape);
    case ShapeKind::Lathe: return Lathe(ReadPoints<Vector2>(value, 2), shape.Sides.value_or(8), shape.Arc);
    case ShapeKind::Extrude: return Extrusion(ReadPoints<Vector2>(value, 3), shape.Thick, BevelOf(shape));
    case ShapeKind::Star: return MakeToothed(shape, StarOutline);
    case ShapeKind::Gear: return MakeToothed(shape, GearOutline);
    case ShapeKind::Disc: return Extrusion(PolygonOutline(value.AsFloat(), shape.Sides.value_or(8)), 0.0f, {});
    case ShapeKind::Quad: return MakeQuad(shape);
    case ShapeKind::Tube: return MakeTube(shape);
    case ShapeKind::Rock: return Rock(UprightSize(shape), shape.Sides.value_or(6), shape.Rings.value_or(3), random);
    case ShapeKind::Mesa: return Mesa(UprightSize(shape), shape.Sides.value_or(7), shape.Rings.value_or(3), random);
    case ShapeKind::Crystal:
        return Crystal(ReadAs<Vector2>(value).x, ReadAs<Vector2>(value).y, shape.Sides.value_or(5), random);
    // Ground, Group, Pick and Use have no solid of their own; to arrive here with one is a mistake
    // of the caller, not of the data.
    default: throw std::logic_error("Only a primitive makes a solid.");
    }
}

/// The same for the same place, so that faces which share a corner go on sharing it.
Vector3 Nudge(const Vector3& corner, std::uint32_t seed)
{
    // The height goes into both coordinates, so that corners straight above each other are moved
    // differently: (0, 1, 0) looks up (3.1, -5.7), while the origin looks up (0, 0).
    const Vector2 spot(corner.x * 7.3f + corner.y * 3.1f, corner.z * 7.3f - corner.y * 5.7f);
    return {Noise(spot, seed), Noise(spot, seed + 1), Noise(spot, seed + 2)};
}

} // namespace

Solid MakeSolid(const Shape& shape, std::uint32_t seed)
{
    Solid solid = MakePrimitive(shape, RandomStream(seed));
    // Taken before the deformation, which measures each corner against the original foot and top.
    const Bounds bounds = solid.GetBounds();
    solid.Deform(
        [&](const Vector3& corner)
        {
            const float along = InverseLerp(bounds.Min.y, bounds.Max.y, corner.y);
            // Taper and lean grow from nothing at the foot to their full value at the top. Halfway
            // up, a taper of 0.5 scales by 0.75 and a lean of 1 shifts by 0.5.
            const Vector2 across = Vector2(corner.x, corner.z) * Lerp(Vector2(1.0f), shape.Taper, along);
            const Vector2 leant = across + shape.Lean * along;
            // The foot stays level, and a flat shape flat.
            const Vector3 freedom(shape.Rough, along > 0.0f ? shape.Rough : 0.0f, shape.Rough);
            // The noise is looked up at the corner as it was, so taper and lean do not change the
            // pattern of the roughness.
            return Vector3(leant.x, corner.y, leant.y) + Nudge(corner, seed) * freedom;
        });
    return solid;
}

} // namespace Engine
