/*
 * Copies the mesh underneath itself, then shifts and recolours that copy alone.
 */
#include "engine/canvas/graphics/Shadow.h"

#include "engine/assets/Fields.h"

namespace Engine
{

REGISTER_COMPONENT(Shadow);

void Shadow::Modify(UiMesh& mesh)
{
    for (UiVertex& vertex : mesh.DuplicateBehind())
    {
        vertex.Position += m_distance;
        // At this point the copied tint still holds the graphic's alpha: 0.5 over a graphic at 0.4
        // gives 0.2.
        vertex.Tint = m_color.WithAlpha(m_useGraphicAlpha ? m_color.a * vertex.Tint.a : m_color.a);
    }
}

void Shadow::Describe(Fields& fields)
{
    fields("Color", m_color);
    fields("Distance", m_distance);
    fields("UseGraphicAlpha", m_useGraphicAlpha);
}

} // namespace Engine
