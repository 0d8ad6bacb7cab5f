#include "engine/render/gl/GlGeometry.h"

#include <cstddef>

namespace Engine
{
namespace
{

struct Attribute
{
    GLint Count;
    GLenum Type;
    std::size_t Offset;
};

constexpr Attribute Attributes[] = {
    {3, GL_FLOAT, offsetof(Vertex, Position)}, //
    {3, GL_FLOAT, offsetof(Vertex, Normal)},   //
    {2, GL_FLOAT, offsetof(Vertex, Uv)},       //
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint)}, {1, GL_FLOAT, offsetof(Vertex, Emission)},
};

} // namespace

GlGeometry::GlGeometry()
{
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    GLuint location = 0;
    for (const auto& [count, type, offset] : Attributes)
    {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    }
}

void GlGeometry::Bind(const Mesh& mesh)
{
    if (std::exchange(m_revision, mesh.Revision()) == mesh.Revision())
        Bind();
    else
        Upload(mesh.Vertices(), mesh.Indices(), GL_STATIC_DRAW);
}

void GlGeometry::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, GLenum usage)
{
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

} // namespace Engine
