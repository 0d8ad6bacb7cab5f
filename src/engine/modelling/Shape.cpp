/*
 * Reads one shape from its data node and works out the matrix that puts its solid in place. Read
 * binds all keys to the fields of a Shape, fills them in one go, and only then settles the kind
 * and checks the combination. Placement is for later, when the solid exists, because it needs the
 * solid's bounds.
 */
#include "engine/modelling/Shape.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

using KindValues = std::array<const DataNode*, EnumEntries<ShapeKind>.size()>;

void DescribeForm(Shape& shape, Fields& fields)
{
    fields("Sides", shape.Sides);
    fields("Rings", shape.Rings);
    fields("Arc", shape.Arc);
    fields("Bevel", shape.Bevel);
    fields("Chamfer", shape.Chamfer);
    fields("Thick", shape.Thick);
    fields("Ridge", shape.Ridge);
    fields("Radius", shape.Radius);
    fields("Taper", shape.Taper);
    fields("Lean", shape.Lean);
    fields("Rough", shape.Rough);
    fields("Axis", shape.Axis);
}

void DescribePlace(Shape& shape, Fields& fields)
{
    fields("At", shape.At);
    fields("On", shape.On);
    fields("From", shape.From);
    fields("To", shape.To);
    fields("Turn", shape.Turn);
    fields("Scale", shape.Scale);
}

void ChooseKind(Shape& shape, const KindValues& values, const DataNode& node)
{
    const auto isGiven = [](const DataNode* value) { return value != nullptr; };
    if (std::ranges::count_if(values, isGiven) != 1)
    {
        const auto names = EnumEntries<ShapeKind> | std::views::transform(&EnumEntry<ShapeKind>::Name);
        node.Fail(fmt::format("a shape is exactly one of: {}", fmt::join(names, ", ")));
    }
    const auto given = std::ranges::find_if(values, isGiven);
    // The array is indexed by the enum's values, so the position of the one entry given is the
    // kind. The shape keeps a bare pointer to the node, which has to outlive it.
    shape.Kind = static_cast<ShapeKind>(given - values.begin());
    shape.Value = *given;
}

void Check(const Shape& shape, const DataNode& node)
{
    if (shape.From.has_value() != shape.To.has_value())
        node.Fail("\"From\" and \"To\" go together");
    // Relies on the order of the enum: the primitives come before Ground, and a new one has to be
    // put there too.
    if (shape.Kind >= ShapeKind::Ground && (shape.From || shape.Taper != Vector2(1.0f) || shape.Lean != Vector2()))
        node.Fail("only a primitive can be stretched, tapered or leant");
    // A full turn needs 3 sides to enclose anything, while an arc of 90 degrees can do with 1.
    // Values left out pass, as each kind has its own default.
    if (shape.Sides.value_or(3) < (shape.Arc < 360.0f ? 1 : 3) || shape.Rings.value_or(1) < 1)
        node.Fail("too few sides or rings");
}

} // namespace

Shape Shape::Read(const DataNode& node, const Paint& inherited)
{
    Shape shape;
    shape.Finish = inherited;
    // Has to happen before the fields are read, so that it touches only what was inherited and not
    // what this node sets itself.
    shape.Finish.DropTrimmingsIfRecolored(node);

    KindValues values{};
    Fields fields;
    for (const auto& [kind, name] : EnumEntries<ShapeKind>)
        fields(name, values[static_cast<std::size_t>(kind)]);
    DescribeForm(shape, fields);
    DescribePlace(shape, fields);
    shape.Repeats.Describe(fields);
    shape.Finish.Describe(fields);
    fields("Seed", shape.Seed);
    fields("Palette", shape.Palette);
    fields("Parts", shape.Parts);
    fields.Read(node, {});

    ChooseKind(shape, values, node);
    Check(shape, node);
    return shape;
}

Matrix4 Shape::Placement(const Bounds& bounds) const
{
    if (From && To)
    {
        const Vector3 span = *To - *From;
        // The length comes from the two points, so Scale.y, On and Axis have no say here. A solid
        // from y = -1 to 1 between points 4 apart is stretched by 2. The lower limit keeps a flat
        // solid from dividing by 0.
        const Vector3 stretch(Scale.x, Length(span) / std::max(bounds.Size().y, 1e-5f), Scale.z);
        return ComposeMatrix(*From + At, FromToRotation(Axis::Up, span) * Turn, stretch) *
               TranslationMatrix({0.0f, -bounds.Min.y, 0.0f});
    }
    const Matrix4 laid = AxisMatrix(Axis);
    // Measured after the axis is laid, since that changes which side is lowest. A solid whose
    // lowest point is at -1 is raised by 1, so its foot rests on the point, and Turn and Scale
    // then work about that foot. Without On the origin of the solid goes to At.
    const float foot = On ? bounds.Transformed(laid).Min.y : 0.0f;
    return ComposeMatrix(At + On.value_or(Vector3()), Turn, Scale) * TranslationMatrix({0.0f, -foot, 0.0f}) * laid;
}

Matrix4 AxisMatrix(ShapeAxis axis)
{
    // The three columns are the directions that the solid's x, y and z axes take.
    switch (axis)
    {
    case ShapeAxis::X: return glm::mat3(Axis::Forward, Axis::Right, Axis::Up);
    case ShapeAxis::Z: return glm::mat3(Axis::Right, Axis::Forward, Axis::Up);
    case ShapeAxis::Y: break;
    }
    return Matrix4(1.0f);
}

} // namespace Engine
