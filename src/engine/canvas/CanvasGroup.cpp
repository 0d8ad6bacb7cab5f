/*
 * Registers the group as a component and ties its three settings to named fields.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/assets/Fields.h"

namespace Engine
{

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields)
{
    fields("Alpha", m_alpha);
    fields("Interactable", m_interactable);
    fields("BlocksRaycasts", m_blocksRaycasts);
}

} // namespace Engine
