#pragma once

#include "core/Prelude.h"
#include "engine/render/resources/Mesh.h"

namespace View
{

/// Paints a whole mesh in one colour, for everyone who shares the mesh.
class VertexColorObject
{
public:
    explicit VertexColorObject(std::shared_ptr<Engine::Mesh> mesh)
        : m_mesh(std::move(mesh)), m_vertexColors(m_mesh->Vertices().size())
    {
    }

    void setColor(const Color& color)
    {
        std::ranges::fill(m_vertexColors, color);
        m_mesh->SetColors(m_vertexColors);
    }

private:
    std::shared_ptr<Engine::Mesh> m_mesh;
    std::vector<Color> m_vertexColors;
};

} // namespace View
