/*
 * Registers the mask component and exposes its one setting by name.
 */
#include "engine/canvas/graphics/Mask.h"

#include "engine/assets/Fields.h"

namespace Engine
{

REGISTER_COMPONENT(Mask);

void Mask::Describe(Fields& fields)
{
    fields("ShowGraphic", m_showGraphic);
}

} // namespace Engine
