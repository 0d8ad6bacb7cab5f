/*
 * Applies a sorting layer and order in Awake, then again in any LateUpdate that finds the renderer
 * holding other values. A field changed at run time therefore takes effect by the end of the
 * frame.
 */
#include "ui/rendering/SortingLayerSetter.h"

#include "engine/assets/Fields.h"
#include "engine/render/renderers/Renderer.h"

namespace View
{

REGISTER_COMPONENT(SortingLayerSetter);

void SortingLayerSetter::Describe(Fields& fields)
{
    fields("SortingLayerName", SortingLayerName);
    fields("SortingOrder", SortingOrder);
    fields("ApplyToChildren", ApplyToChildren);
}

void SortingLayerSetter::Awake()
{
    m_renderer = Owner().GetComponent<Engine::Renderer>();
    Apply();
}

void SortingLayerSetter::LateUpdate()
{
    // Only the object's own renderer is compared. Without one, the children are sorted in Awake
    // alone.
    if (m_renderer &&
        (m_renderer->SortingLayerName() != SortingLayerName || m_renderer->SortingOrder() != SortingOrder))
        Apply();
}

void SortingLayerSetter::Apply() const
{
    const auto sort = [this](Engine::Renderer& renderer)
    {
        renderer.SetSortingLayerName(SortingLayerName);
        renderer.SetSortingOrder(SortingOrder);
    };
    if (ApplyToChildren)
        Owner().ForEachComponentInChildren<Engine::Renderer>(Inactive::Skip, sort);
    else if (m_renderer)
        sort(*m_renderer);
}

} // namespace View
