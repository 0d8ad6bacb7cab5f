/*
 * Decides whether a control may be operated: its own flag, its active state and every enabled
 * canvas group from its object up to the root must agree.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"

namespace Engine
{

bool Control::AcceptsInput() const
{
    for (const Transform* level = &GetTransform(); level; level = level->Parent())
    {
        const auto* group = level->Owner().GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable())
            return false;
    }
    return m_interactable && IsActiveAndEnabled();
}

void Control::Describe(Fields& fields)
{
    fields("Interactable", m_interactable);
}

} // namespace Engine
