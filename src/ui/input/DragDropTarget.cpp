/*
 * Tints the container while an object with a sprite is dragged over it, and shows that sprite in
 * the receiving image on a drop. Each handler does its own work before calling the subclass hook.
 * A drop that dropAllowed refuses changes nothing and never reaches onDrop.
 */
#include "ui/input/DragDropTarget.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Image.h"

namespace View
{
namespace
{

std::shared_ptr<Engine::Sprite> DraggedSprite(const Engine::PointerEvent& event)
{
    const auto* image = event.Dragged ? event.Dragged->GetComponent<Engine::Image>() : nullptr;
    return image ? image->GetSprite() : nullptr;
}

} // namespace

REGISTER_COMPONENT(DragDropTarget);

void DragDropTarget::Describe(Fields& fields)
{
    fields("ContainerImage", ContainerImage);
    fields("ReceivingImage", ReceivingImage);
    fields("HighlightColor", HighlightColor);
}

void DragDropTarget::Awake()
{
    // Tint goes back to this colour, so one given to the container later is lost at the next exit
    // or drop.
    if (ContainerImage)
        m_normalColor = ContainerImage->GetColor();
    onAwake();
}

void DragDropTarget::OnDrop(const Engine::PointerEvent& event)
{
    if (!dropAllowed(event.Dragged.Get()))
        return;
    Tint(m_normalColor);
    if (const auto sprite = DraggedSprite(event); sprite && ReceivingImage)
    {
        ReceivingImage->SetEnabled(true);
        ReceivingImage->SetOverrideSprite(sprite);
    }
    onDrop(event.Dragged.Get());
}

void DragDropTarget::OnPointerEnter(const Engine::PointerEvent& event)
{
    if (DraggedSprite(event))
        Tint(HighlightColor);
    // Called for a bare pointer too, unlike the tint.
    onPointerEnter(event.Dragged.Get());
}

void DragDropTarget::OnPointerExit(const Engine::PointerEvent& event)
{
    Tint(m_normalColor);
    onPointerExit(event.Dragged.Get());
}

void DragDropTarget::Tint(const Color& color)
{
    if (ContainerImage)
        ContainerImage->SetColor(color);
}

} // namespace View
