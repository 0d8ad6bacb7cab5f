#pragma once

#include "engine/assets/Fields.h"
#include "engine/math/Geometry.h"
#include "engine/render/resources/GpuResource.h"
#include "engine/render/resources/Vertex.h"

#include <span>
#include <vector>

namespace Engine
{

/// Indexed triangles. A triangle's front is the side from which it runs clockwise, where Cross(b - a, c - a) points.
class Mesh final : public GpuResource
{
public:
    /// The run of indices that one material slot draws.
    struct Submesh
    {
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    /// Without indices every three vertices are a triangle; without submeshes there is one, of everything.
    /// Throws std::invalid_argument for an index or a submesh that is out of range.
    explicit Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices = {},
                  std::vector<Submesh> submeshes = {});

    /// 1 by 1 round the origin, upright and facing -z.
    static std::shared_ptr<Mesh> Quad();
    /// 1 by 1 round the origin, flat and facing up.
    static std::shared_ptr<Mesh> Plane();

    std::span<const Vertex> Vertices() const { return m_vertices; }
    std::span<const std::uint32_t> Indices() const { return m_indices; }
    std::span<const Submesh> Submeshes() const { return m_submeshes; }
    int VertexCount() const { return static_cast<int>(m_vertices.size()); }
    int TriangleCount() const { return static_cast<int>(m_indices.size() / 3); }
    const Bounds& LocalBounds() const { return m_bounds; }

    /// One for each vertex; any other number throws std::invalid_argument.
    void SetColors(std::span<const Color> colors);

private:
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Submesh> m_submeshes;
    Bounds m_bounds;
};

/// "Quad", "Plane" or null.
template <>
struct FieldCodec<std::shared_ptr<Mesh>>
{
    static void Read(std::shared_ptr<Mesh>& value, const DataNode& node, const ReadContext&);
};

} // namespace Engine
