/*
 * Gathers triangles as vertices plus indices, three to a triangle, and the order of the indices is
 * the order of drawing. Adding shapes or other meshes only appends. Clipping rewrites indices and
 * may add vertices, but does not remove the vertices it no longer uses, so code that walks all
 * vertices meets those too.
 */
#include "engine/canvas/graphics/UiMesh.h"

namespace Engine
{
namespace
{

UiVertex Between(const UiVertex& from, const UiVertex& to, float t)
{
    return {Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), Lerp(from.Tint, to.Tint, t)};
}

} // namespace

void UiMesh::Clear()
{
    m_vertices.clear();
    m_indices.clear();
}

void UiMesh::AddQuad(const std::array<UiVertex, 4>& corners)
{
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
    m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void UiMesh::AddRect(const Rect& area, const Rect& uv, const Color& tint)
{
    const auto corner = [&](Vector2 share) -> UiVertex {
        return {area.Min() + area.Size() * share, uv.Min() + uv.Size() * share, tint};
    };
    // The order runs round the rectangle, as AddQuad needs: its two triangles share the diagonal
    // from the first corner to the third.
    AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void UiMesh::Append(const UiMesh& other)
{
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), other.m_vertices.begin(), other.m_vertices.end());
    // The other mesh counts its vertices from 0, so its indices move up by the number already
    // here.
    for (const std::uint32_t index : other.m_indices)
        m_indices.push_back(first + index);
}

void UiMesh::Clip(const HalfPlane& keep, std::size_t firstIndex)
{
    // What is left of each triangle goes behind this end, so the loop must not follow the growing
    // list. The old triangles are then erased in one go, and the rest keep their drawing order.
    const std::size_t end = m_indices.size();
    for (std::size_t i = firstIndex; i < end; i += 3)
        ClipTriangle({m_indices[i], m_indices[i + 1], m_indices[i + 2]}, keep);
    m_indices.erase(m_indices.begin() + firstIndex, m_indices.begin() + end);
}

std::span<UiVertex> UiMesh::DuplicateBehind()
{
    const std::size_t vertexCount = m_vertices.size();
    for (std::size_t i = 0; i < vertexCount; ++i)
        m_vertices.push_back(m_vertices[i]);
    for (std::size_t i = 0, count = m_indices.size(); i < count; ++i)
        m_indices.push_back(m_indices[i] + static_cast<std::uint32_t>(vertexCount));
    // The new indices, drawn last, use the new vertices. The old vertices therefore belong to the
    // lower copy, and they are the ones to hand out. Adding vertices later may invalidate the
    // span.
    return Vertices().first(vertexCount);
}

/// Adds what is left of the triangle: nothing, a triangle or a quad.
void UiMesh::ClipTriangle(const std::array<std::uint32_t, 3>& corners, const HalfPlane& keep)
{
    std::array<std::uint32_t, 4> left{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < corners.size(); ++i)
    {
        const std::uint32_t from = corners[i];
        const std::uint32_t to = corners[(i + 1) % corners.size()];
        const float fromDepth = keep.Depth(m_vertices[from].Position);
        const float toDepth = keep.Depth(m_vertices[to].Position);
        // A corner right on the line counts as inside, and its product of 0 below adds no second
        // point there.
        if (fromDepth >= 0.0f)
            left[count++] = from;
        // Opposite signs mean that the edge crosses the line. Depths 3 and -1 put the new vertex
        // at 3 / 4 of the way.
        if (fromDepth * toDepth < 0.0f)
        {
            left[count++] = static_cast<std::uint32_t>(m_vertices.size());
            m_vertices.push_back(Between(m_vertices[from], m_vertices[to], fromDepth / (fromDepth - toDepth)));
        }
    }
    // A fan from the first point: three points make one triangle, four make two, and fewer make
    // none.
    for (std::size_t i = 2; i < count; ++i)
        m_indices.insert(m_indices.end(), {left[0], left[i - 1], left[i]});
}

} // namespace Engine
