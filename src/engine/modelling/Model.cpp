/*
 * Turns the shapes written in a template into one mesh. Loading collects the palette, parts and
 * finish that apply at this object, has both lists of shapes built into painted triangles, and
 * merges those into an indexed mesh. Vertices are shared where neighbouring triangles agree, which
 * keeps flat faces flat and their edges sharp.
 */
#include "engine/modelling/Model.h"

#include "engine/modelling/ModelStyle.h"

namespace Engine
{
namespace
{

/// The triangles of a face follow one another, so a twin is never far back.
constexpr std::size_t TwinSearchDepth = 24;

// Uv is left out because MergeIntoMesh derives it from the position. The normals may differ by
// rounding, up to about 0.8 degrees; everything else has to match exactly.
bool AreTwins(const Vertex& a, const Vertex& b)
{
    return a.Position == b.Position && a.Tint == b.Tint && a.Emission == b.Emission &&
           Dot(a.Normal, b.Normal) > 0.9999f;
}

std::uint32_t FindOrAdd(std::vector<Vertex>& vertices, const Vertex& vertex)
{
    // Taking the smaller of the two keeps the unsigned subtraction from wrapping: with 10 vertices
    // the search starts at 0, with 100 at 76.
    for (std::size_t i = vertices.size() - std::min(vertices.size(), TwinSearchDepth); i < vertices.size(); ++i)
    {
        if (AreTwins(vertices[i], vertex))
            return static_cast<std::uint32_t>(i);
    }
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

} // namespace

REGISTER_COMPONENT(Model);

void Model::Describe(Fields& fields)
{
    MeshRenderer::Describe(fields);
    fields("Shapes", m_shapes);
    fields("More", m_moreShapes);
}

void Model::OnTemplateLoaded()
{
    const ShapeScope scope = ModelStyle::ScopeAt(GetTransform());
    std::vector<PaintedTriangle> triangles;
    for (const DataNode* shapes : {m_shapes, m_moreShapes})
    {
        if (shapes)
            std::ranges::copy(BuildShapes(*shapes, scope, GetTransform().LocalToWorld()),
                              std::back_inserter(triangles));
    }
    if (!triangles.empty())
        SetSharedMesh(MergeIntoMesh(triangles));
    // A material set on the model itself wins over that of the styles above it.
    if (auto material = ModelStyle::MaterialAt(GetTransform()); material && !HasOwnMaterial())
        SetSharedMaterial(std::move(material));
}

std::shared_ptr<Mesh> MergeIntoMesh(std::span<const PaintedTriangle> triangles)
{
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const PaintedTriangle& triangle : triangles)
    {
        const Vector3 normal = UnitNormal(triangle.Corners);
        for (std::size_t i = 0; i < 3; ++i)
        {
            const Vector3& corner = triangle.Corners[i];
            indices.push_back(FindOrAdd(vertices, {.Position = corner,
                                                   .Normal = normal,
                                                   .Uv = {corner.x, corner.z},
                                                   .Tint = Color32::From(triangle.Colors[i]),
                                                   .Emission = triangle.Glow}));
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

} // namespace Engine
