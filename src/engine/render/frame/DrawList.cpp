/*
 * Collects one camera's draw items, sorts them and writes them to the frame as commands. The order
 * of calls is Begin, then SetPlace before the items of each renderer, then Sort, then EmitUpTo one
 * or more times. Vertices go into the frame as soon as they are added, but their indices are
 * written only on emission, so that neighbours in drawing order can share a draw call.
 */
#include "engine/render/frame/DrawList.h"

#include <numeric>
#include <tuple>

namespace Engine
{
namespace
{

bool Blends(const DrawCommand& command)
{
    return command.Look->State().Blend != BlendMode::Opaque;
}

} // namespace

void DrawList::AddMesh(const Mesh& mesh, int submesh, const Material& material, const Matrix4& localToWorld)
{
    const Mesh::Submesh& part = mesh.Submeshes()[submesh];
    const DrawCommand command{.Look = &material,
                              .Image = material.MainTexture(),
                              .Geometry = &mesh,
                              .FirstIndex = part.FirstIndex,
                              .IndexCount = part.IndexCount,
                              .LocalToWorld = localToWorld};
    m_items.push_back({.Command = command, .Key = m_key, .Distance = m_depth});
}

std::span<Vertex> DrawList::AddQuads(std::size_t count, const Material& material, const Texture* texture)
{
    return AddVertices(Shape::Quads, count * 4, material, texture);
}

std::span<Vertex> DrawList::AddRibbon(std::size_t points, const Material& material, const Texture* texture)
{
    return AddVertices(Shape::Ribbon, points * 2, material, texture);
}

std::span<Vertex> DrawList::AddTriangles(std::size_t count, const Material& material, const Texture* texture)
{
    return AddVertices(Shape::Triangles, count * 3, material, texture);
}

std::span<Vertex> DrawList::AddVertices(Shape shape, std::size_t count, const Material& material,
                                        const Texture* texture)
{
    const std::size_t first = m_frame.Vertices.size();
    // The item stores vertex numbers rather than pointers, because the resize below may move the
    // whole array. That also ends the use of any span handed out earlier.
    m_items.push_back({.Command = {.Look = &material, .Image = texture ? texture : material.MainTexture()},
                       .Kind = shape,
                       .FirstVertex = static_cast<std::uint32_t>(first),
                       .VertexCount = static_cast<std::uint32_t>(count),
                       .Key = m_key,
                       .Distance = m_depth});
    m_frame.Vertices.resize(first + count);
    return std::span(m_frame.Vertices).subspan(first);
}

void DrawList::Begin(const Viewpoint& view)
{
    // Only the items are dropped. The frame keeps the vertices of earlier cameras, whose commands
    // still refer to them.
    m_view = view;
    m_items.clear();
}

void DrawList::SetPlace(SortKey key, const Bounds& bounds)
{
    const float center = Dot(bounds.Center() - m_view.Position, m_view.Forward);
    // Adds the box's reach along the view direction: a centre 10 ahead with extents (1, 2, 3),
    // seen along +z, ends at 13. The centre is part of this sum, so the one NaN test below covers
    // both values.
    const float farEnd = center + Dot(bounds.Extents(), glm::abs(m_view.Forward));
    // A NaN would break the sort for everything else.
    m_depth = std::isnan(farEnd) ? Depth{} : Depth{center, farEnd};
    m_key = key;
}

void DrawList::Sort()
{
    // Opaque things go from near to far, so that what is hidden is never shaded: the floor comes last.
    const auto rank = [this](std::uint32_t index)
    {
        const Item& item = m_items[index];
        const bool blends = Blends(item.Command);
        // Opaque items come first, then lower keys. Among blended ones the negated distance puts
        // 10 before 4, as -10 is less than -4. The index settles ties, so equal items keep the
        // order in which they were added.
        return std::tuple(blends, item.Key, blends ? -item.Distance.Center : item.Distance.FarEnd, index);
    };
    m_order.resize(m_items.size());
    std::iota(m_order.begin(), m_order.end(), 0u);
    std::ranges::sort(m_order, {}, rank);
    m_emitted = 0;
}

void DrawList::EmitUpTo(std::optional<SortKey> last)
{
    for (; m_emitted < m_order.size(); ++m_emitted)
    {
        const Item& item = m_items[m_order[m_emitted]];
        // Stops before the first blended item beyond the key, and the next call resumes there.
        // With orders 0, 1 and 2 in one layer and a last order of 1, the first two are emitted.
        // Without a key the rest all go.
        if (last && Blends(item.Command) && item.Key > *last)
            return;
        Emit(item);
    }
}

void DrawList::Emit(const Item& item)
{
    std::vector<std::uint32_t>& indices = m_frame.Indices;
    const auto firstIndex = static_cast<std::uint32_t>(indices.size());
    const std::uint32_t endVertex = item.FirstVertex + item.VertexCount;
    switch (item.Kind)
    {
    case Shape::Mesh: m_frame.Add(item.Command); return;
    case Shape::Quads: m_frame.IndexQuads(item.FirstVertex, item.VertexCount); break;
    case Shape::Ribbon:
        // Each step joins two neighbouring points: 3 points make 6 vertices, 2 quads and 12
        // indices. A single point yields no indices, and Frame::Add then drops the command.
        for (std::uint32_t left = item.FirstVertex; left + 4 <= endVertex; left += 2)
            indices.insert(indices.end(), {left, left + 2, left + 3, left, left + 3, left + 1});
        break;
    case Shape::Triangles:
        for (std::uint32_t vertex = item.FirstVertex; vertex < endVertex; ++vertex)
            indices.push_back(vertex);
        break;
    }

    DrawCommand command = item.Command;
    command.FirstIndex = firstIndex;
    command.IndexCount = static_cast<std::uint32_t>(indices.size()) - firstIndex;
    m_frame.Add(command);
}

} // namespace Engine
