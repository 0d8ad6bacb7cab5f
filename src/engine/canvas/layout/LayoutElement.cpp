/*
 * Exposes the stated sizes by name, one set for each dimension; MeasureObject reads them when it
 * measures the object.
 */
#include "engine/canvas/layout/LayoutElement.h"

#include "engine/assets/Fields.h"

namespace Engine
{

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Describe(Fields& fields)
{
    fields("MinWidth", m_sizes[Width].Min);
    fields("MinHeight", m_sizes[Height].Min);
    // The preferred sizes go by the plain names.
    fields("Width", m_sizes[Width].Preferred);
    fields("Height", m_sizes[Height].Preferred);
    fields("FlexibleWidth", m_sizes[Width].Flexible);
    fields("FlexibleHeight", m_sizes[Height].Flexible);
    fields("Ignore", m_ignore);
}

} // namespace Engine
