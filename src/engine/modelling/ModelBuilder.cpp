/*
 * Walks a tree of shapes and collects its triangles in the model's space. AddShapes and AddShape
 * call each other for groups, picks and used parts, handing down a scope of finish, colours and
 * parts along with a placement and a seed. At the leaves, AddPrimitive paints a solid facet by
 * facet and sends it through AddShaded, while AddGround adds its terrain directly, without shading
 * or culling. The same seeds lead to the same choices, so a model comes out alike on every load.
 */
#include "engine/modelling/ModelBuilder.h"

#include "engine/assets/Assets.h"
#include "engine/math/Noise.h"
#include "engine/modelling/Shape.h"
#include "engine/modelling/Terrain.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

/// The height at which the darker tone of the ground has faded away.
constexpr float ShadeHeight = 1.2f;
/// No camera that is 45 degrees or more above a face with a normal this far down sees its front.
constexpr float UndersideNormal = -0.71f;
constexpr float StoneVariation = 0.09f;
/// Light does little to what glows, so a crystal has to bring its facets along.
constexpr float CrystalVariation = 0.22f;
constexpr float GroundVariation = 0.025f;
constexpr int MaxNesting = 32;

Vector3 Apply(const Matrix4& matrix, const Vector3& point)
{
    return Vector3(matrix * Vector4(point, 1.0f));
}

// Applies when the finish leaves Vary unset.
float UsualVariation(ShapeKind kind)
{
    if (kind == ShapeKind::Crystal)
        return CrystalVariation;
    return kind == ShapeKind::Rock || kind == ShapeKind::Mesa ? StoneVariation : 0.0f;
}

class Builder
{
public:
    explicit Builder(const Matrix4& toGround) : m_toGround(toGround) {}

    std::vector<PaintedTriangle> Triangles;

    // Takes an array or a single shape. Mixing the position in the list into the parent's seed
    // lets equal siblings differ, so inserting a shape changes the seeds of those after it.
    void AddShapes(const DataNode& shapes, const ShapeScope& scope, const ShapeCopy& parent)
    {
        // A part that reaches itself through "Use" would recurse without end. The count is of
        // lists open at once, not of shapes, so a long flat list never comes near the limit.
        if (++m_nesting > MaxNesting)
            shapes.Fail("a part uses itself");
        std::uint32_t index = 0;
        for (const DataNode& shape : shapes.IsArray() ? std::span(shapes.Items()) : std::span(&shapes, 1))
            AddShape(shape, scope, {parent.Placement, MixSeeds(parent.Seed, index++)});
        --m_nesting;
    }

private:
    void AddShape(const DataNode& node, const ShapeScope& outer, const ShapeCopy& parent)
    {
        const Shape shape = Shape::Read(node, outer.Finish);
        // The scope is a copy, so what this shape adds reaches its own contents but not its
        // siblings.
        ShapeScope scope{shape.Finish, outer.Colors.With(shape.Palette), outer.Parts};
        if (shape.Parts)
            scope.Parts.push_back(shape.Parts);
        const DataNode& value = shape.Kind == ShapeKind::Use ? FindPart(*shape.Value, scope) : *shape.Value;

        // A seed written on the shape replaces the inherited one, so the shape looks the same
        // wherever its parent is repeated.
        for (ShapeCopy copy : shape.Repeats.Copies(shape.Seed ? MixSeeds(*shape.Seed, 0) : parent.Seed))
        {
            // The rightmost matrix acts first: a point is placed by the copy, then by the parent.
            copy.Placement = parent.Placement * copy.Placement;
            // Relies on the order of ShapeKind: every kind before Ground is a solid, and the rest
            // hold other content.
            if (shape.Kind < ShapeKind::Ground)
            {
                AddPrimitive(shape, scope, copy);
                continue;
            }
            copy.Placement *= shape.Placement({});
            if (shape.Kind == ShapeKind::Ground)
                AddGround(value, scope, copy);
            else
                AddShapes(shape.Kind == ShapeKind::Pick ? PickOne(value, copy.Seed) : value, scope, copy);
        }
    }

    /// "Name" is a part in scope; "File:Name" is one of that file's, which comes into scope with it.
    static const DataNode& FindPart(const DataNode& reference, ShapeScope& scope)
    {
        std::string_view name = reference.AsString();
        if (const std::size_t colon = name.find(':'); colon != std::string_view::npos)
        {
            const std::string_view file = name.substr(0, colon);
            if (!Assets::Exists(file, ".json"))
                reference.Fail(fmt::format("there is no file of parts \"{}\"", file));
            // Replaces the parts instead of adding to them, so names inside the borrowed part are
            // looked up in its own file and not among those of the user.
            scope.Parts = {&Assets::LoadData(file)};
            name.remove_prefix(colon + 1);
        }
        // Backwards, so that the innermost part of a name is found first.
        for (const DataNode* parts : scope.Parts | std::views::reverse)
        {
            if (const DataNode* part = parts->Find(name))
                return *part;
        }
        reference.Fail(fmt::format("there is no part \"{}\"", reference.AsString()));
    }

    static const DataNode& PickOne(const DataNode& choices, std::uint32_t seed)
    {
        if (choices.Items().empty())
            choices.Fail("there is nothing to pick from");
        // With three choices, seed 7 picks index 1.
        return choices.Items()[seed % choices.Items().size()];
    }

    // Measures the solid before placing it, since its placement depends on its bounds. Height
    // along the axis is taken in the solid's own space, the normal after placement, so a tilted
    // shape keeps its tip colour at its own end while its top colour goes to whatever faces up in
    // the model.
    void AddPrimitive(const Shape& shape, const ShapeScope& scope, const ShapeCopy& copy)
    {
        const Solid solid = MakeSolid(shape, copy.Seed);
        const Bounds bounds = solid.GetBounds();
        const Matrix4 placement = copy.Placement * shape.Placement(bounds);
        const Coat coat(scope.Finish, scope.Colors, UsualVariation(shape.Kind), copy.Seed);

        for (const Facet& facet : solid.Facets())
        {
            // Rewound before the colours are chosen, so that colour i belongs to corner i of the
            // finished triangle.
            const std::array<Vector3, 3> upright = Wound(facet.Corners, placement);
            PaintedTriangle triangle{.Corners = Placed(upright, placement), .Colors = {}, .Glow = scope.Finish.Glow};
            const Vector3 normal = UnitNormal(triangle.Corners);
            for (std::size_t i = 0; i < 3; ++i)
                triangle.Colors[i] = coat.At(facet, InverseLerp(bounds.Min.y, bounds.Max.y, upright[i].y), normal);
            AddShaded(triangle, scope.Finish);
        }
    }

    void AddGround(const DataNode& value, const ShapeScope& scope, const ShapeCopy& copy)
    {
        const auto terrain = ReadAs<Terrain>(value);
        if (terrain.Cell <= 0.0f || terrain.Patch <= 0.0f)
            value.Fail("cells and patches need a size");
        const float variation = scope.Finish.Vary.value_or(GroundVariation);
        // Corners and colours trade places together, or a mirrored terrain would have its colours
        // on the wrong corners.
        for (const PaintedTriangle& triangle : terrain.Build(scope.Colors, variation, copy.Seed))
            Triangles.push_back({Placed(Wound(triangle.Corners, copy.Placement), copy.Placement),
                                 Wound(triangle.Colors, copy.Placement), scope.Finish.Glow});
    }

    /// Keeps the triangle unless it cannot be seen, and darkens it toward the ground.
    void AddShaded(PaintedTriangle triangle, const Paint& paint)
    {
        // These corners serve to measure the normal and the height; the triangle that is kept
        // stays in the model's space.
        const std::array<Vector3, 3> corners = Placed(Wound(triangle.Corners, m_toGround), m_toGround);
        const Vector3 normal = UnitNormal(corners);
        const bool liesOnGround = std::ranges::all_of(corners, [](const Vector3& c) { return std::abs(c.y) < 1e-4f; });
        // A downward face flat on the ground is dropped even when undersides are wanted.
        if (normal.y < UndersideNormal && (liesOnGround || !paint.Undersides))
            return;

        // Faces that look straight up and shapes that glow fully get no shade. A wall with Shade
        // 0.35 and no glow is multiplied by 0.65 at the ground, by 0.825 at height 0.6 and by 1 at
        // 1.2.
        const float strength = paint.Shade * (1.0f - Clamp01(paint.Glow)) * (1.0f - Clamp01(normal.y));
        for (std::size_t i = 0; i < 3; ++i)
        {
            const float height = Apply(m_toGround, triangle.Corners[i]).y;
            triangle.Colors[i] = Brighten(triangle.Colors[i], 1.0f - strength * InverseLerp(ShadeHeight, 0.0f, height));
        }
        Triangles.push_back(triangle);
    }

    /// A mirror turns a triangle inside out, unless two of its corners trade places first.
    template <typename T>
    static std::array<T, 3> Wound(std::array<T, 3> corners, const Matrix4& placement)
    {
        // A negative determinant marks a mirror: a scale of (-1, 1, 1) gives -1, while mirroring
        // two axes gives 1 and needs no swap.
        if (glm::determinant(glm::mat3(placement)) < 0.0f)
            std::swap(corners[1], corners[2]);
        return corners;
    }

    static std::array<Vector3, 3> Placed(const std::array<Vector3, 3>& corners, const Matrix4& placement)
    {
        return {Apply(placement, corners[0]), Apply(placement, corners[1]), Apply(placement, corners[2])};
    }

    Matrix4 m_toGround;
    int m_nesting = 0;
};

} // namespace

std::vector<PaintedTriangle> BuildShapes(const DataNode& shapes, const ShapeScope& scope, const Matrix4& toGround)
{
    Builder builder(toGround);
    builder.AddShapes(shapes, scope, {});
    // A member of a local is not moved implicitly; without the move the whole list would be
    // copied.
    return std::move(builder.Triangles);
}

} // namespace Engine
