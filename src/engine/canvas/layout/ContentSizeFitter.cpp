/*
 * Measures the object in the dimension of the current pass and resizes that side alone. By the
 * height pass the width is already set, so a measurement that depends on it is up to date.
 */
#include "engine/canvas/layout/ContentSizeFitter.h"

#include "engine/assets/Fields.h"

namespace Engine
{

REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Arrange(Dimension dimension)
{
    if (m_modes[dimension] == FitMode::Unconstrained)
        return;
    const LayoutSize asked = MeasureObject(Owner(), dimension);
    Vector2 size = GetRect().Size();
    size[dimension] = m_modes[dimension] == FitMode::Min ? asked.Min : asked.Preferred;
    // A difference of mere rounding does not touch the rectangle.
    if (!Approximately(size, GetRect().Size()))
        GetRect().SetSize(size);
}

void ContentSizeFitter::Describe(Fields& fields)
{
    fields("Width", m_modes[Width]);
    fields("Height", m_modes[Height]);
}

} // namespace Engine
