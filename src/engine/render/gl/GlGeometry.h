#pragma once

#include "engine/render/gl/GlObject.h"
#include "engine/render/resources/Mesh.h"

namespace Engine
{

/// Vertices and indices on the device, at the attribute locations of Shaders/Vertex.glsl.
class GlGeometry
{
public:
    GlGeometry();

    void Bind() const { glBindVertexArray(m_layout); }
    /// Uploads the mesh first if it has changed.
    void Bind(const Mesh& mesh);
    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, GLenum usage);

private:
    GlVertexArrayName m_layout;
    GlBufferName m_vertices;
    GlBufferName m_indices;
    std::uint32_t m_revision = 0;
};

} // namespace Engine
