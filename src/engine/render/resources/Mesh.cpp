/*
 * Builds indexed triangle meshes and checks them once, in the constructor, so that later code can
 * walk the indices and submeshes without range checks. The built-in squares pass through the same
 * constructor and are shared through Assets under fixed keys, which are also the names the field
 * codec accepts. After construction only SetColors alters a mesh, and it ends in MarkChanged.
 */
#include "engine/render/resources/Mesh.h"

#include "engine/assets/Assets.h"

#include <numeric>
#include <stdexcept>

namespace Engine
{
namespace
{

// The corners run bottom left, top left, top right, bottom right as seen from the front, so both
// triangles share the diagonal 0-2. In triangle 0, 1, 2 the cross product of its edges equals
// Cross(up, Axis::Right), so the stored normal agrees with the winding.
std::shared_ptr<Mesh> MakeUnitSquare(const Vector3& up)
{
    std::vector<Vertex> corners;
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
        corners.push_back({Axis::Right * (uv.x - 0.5f) + up * (uv.y - 0.5f), Cross(up, Axis::Right), uv});
    return std::make_shared<Mesh>(std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

} // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Submesh> submeshes)
    : m_vertices(std::move(vertices)), m_indices(std::move(indices)), m_submeshes(std::move(submeshes))
{
    // Six vertices without indices get 0 to 5, which is two triangles.
    if (m_indices.empty())
    {
        m_indices.resize(m_vertices.size());
        std::iota(m_indices.begin(), m_indices.end(), 0u);
    }
    // Must follow the index fill, since the default submesh takes its count from it. Seven bare
    // vertices thus give a submesh of 7 indices, which the check below refuses because 7 % 3 is 1.
    if (m_submeshes.empty())
        m_submeshes.push_back({0, static_cast<std::uint32_t>(m_indices.size())});

    const auto lacksVertex = [&](std::uint32_t index) { return index >= m_vertices.size(); };
    const auto lacksIndices = [&](Submesh part)
    { return std::size_t{part.FirstIndex} + part.IndexCount > m_indices.size() || part.IndexCount % 3 != 0; };
    if (std::ranges::any_of(m_indices, lacksVertex) || std::ranges::any_of(m_submeshes, lacksIndices))
        throw std::invalid_argument("A mesh must consist of whole triangles of its own vertices.");

    // Starting from the first vertex keeps the default box out of the result. A mesh without
    // vertices keeps that default.
    if (!m_vertices.empty())
        m_bounds = {m_vertices.front().Position, m_vertices.front().Position};
    for (const Vertex& vertex : m_vertices)
        m_bounds.Encapsulate(vertex.Position);
}

std::shared_ptr<Mesh> Mesh::Quad()
{
    return Assets::Shared<Mesh>("Quad", [] { return MakeUnitSquare(Axis::Up); });
}

std::shared_ptr<Mesh> Mesh::Plane()
{
    return Assets::Shared<Mesh>("Plane", [] { return MakeUnitSquare(Axis::Forward); });
}

void Mesh::SetColors(std::span<const Color> colors)
{
    // Checked before the first write, so a refused call leaves every tint as it was.
    if (colors.size() != m_vertices.size())
        throw std::invalid_argument("A mesh takes one colour for each of its vertices.");
    for (std::size_t i = 0; i < colors.size(); ++i)
        m_vertices[i].Tint = Color32::From(colors[i]);
    MarkChanged();
}

void FieldCodec<std::shared_ptr<Mesh>>::Read(std::shared_ptr<Mesh>& value, const DataNode& node, const ReadContext&)
{
    if (node.IsNull())
        value = nullptr;
    else if (node.AsString() == "Quad")
        value = Mesh::Quad();
    else if (node.AsString() == "Plane")
        value = Mesh::Plane();
    else
        Detail::FailChoice(node, node.AsString(), {"Quad", "Plane"});
}

} // namespace Engine
