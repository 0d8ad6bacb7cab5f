/*
 * Emits a single rectangle that stretches the chosen part of a texture over the object's own,
 * tinted in the graphic's colour.
 */
#include "engine/canvas/graphics/RawImage.h"

#include "engine/render/resources/Texture.h"

namespace Engine
{

REGISTER_COMPONENT(RawImage);

const Texture* RawImage::BuildMesh(UiMesh& mesh, const Placement&)
{
    // Without a texture the mesh is left untouched and null is returned.
    if (m_texture)
        mesh.AddRect(GetRect().LocalRect(), m_uv, GetColor());
    return m_texture.get();
}

void RawImage::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("Texture", m_texture);
    fields("Uv", m_uv);
}

} // namespace Engine
