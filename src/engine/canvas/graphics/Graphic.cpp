/*
 * Hands the settings shared by all graphics to Fields; Image adds its own afterwards.
 */
#include "engine/canvas/graphics/Graphic.h"

#include "engine/render/resources/Material.h"

namespace Engine
{

void Graphic::Describe(Fields& fields)
{
    fields("Color", m_color);
    fields("Material", m_material);
    fields("Raycast", m_raycastTarget);
}

} // namespace Engine
