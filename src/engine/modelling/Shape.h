#pragma once

#include "engine/modelling/Paint.h"
#include "engine/modelling/Repetition.h"

namespace Engine
{

enum class ShapeKind
{
    Box,
    Wedge,
    Cylinder,
    Prism,
    Cone,
    Sphere,
    Dome,
    Ring,
    Torus,
    Lathe,
    Extrude,
    Star,
    Gear,
    Disc,
    Quad,
    Tube,
    Rock,
    Mesa,
    Crystal,
    Ground,
    Group,
    Pick,
    Use,
};

/// One entry of a model's list of shapes, as docs/assets.md describes it.
struct Shape
{
    ShapeKind Kind = ShapeKind::Group;
    /// What is written under the kind's name: the measures, the points or the members.
    const DataNode* Value = nullptr;

    std::optional<int> Sides;
    std::optional<int> Rings;
    float Arc = 360.0f;
    /// Top and bottom.
    Vector2 Bevel;
    float Chamfer = 0.0f;
    float Thick = 0.0f;
    /// Where a wedge is highest, from -1 at the back to 1 at the front.
    float Ridge = -1.0f;
    const DataNode* Radius = nullptr;
    Vector2 Taper{1.0f};
    Vector2 Lean;
    float Rough = 0.0f;
    ShapeAxis Axis = ShapeAxis::Y;

    Vector3 At;
    std::optional<Vector3> On;
    std::optional<Vector3> From;
    std::optional<Vector3> To;
    Quaternion Turn;
    Vector3 Scale{1.0f};

    Repetition Repeats;
    Paint Finish;
    std::optional<std::uint32_t> Seed;
    const DataNode* Palette = nullptr;
    const DataNode* Parts = nullptr;

    /// Throws AssetError for anything but one kind and known keys.
    static Shape Read(const DataNode& node, const Paint& inherited);

    /// Takes the upright solid, which fills `bounds`, to where the shape says it is.
    Matrix4 Placement(const Bounds& bounds) const;
};

/// The upright solid of a shape whose kind is a primitive, tapered, leant and roughened.
Solid MakeSolid(const Shape& shape, std::uint32_t seed);

/// Lays a solid's y axis along another. Its z axis then points up.
Matrix4 AxisMatrix(ShapeAxis axis);

} // namespace Engine
