/*
 * Creates a copy of the sprite when a drag begins, moves it with the pointer and destroys it at
 * the end. At most one copy exists at a time. The subclass hook runs before the event, both at the
 * beginning and at the end, and at the end both run before the copy goes, so they can still use
 * it.
 */
#include "ui/input/DragDropSource.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/runtime/Log.h"

namespace View
{

REGISTER_COMPONENT(DragDropSource);

void DragDropSource::Describe(Fields& fields)
{
    fields("DragOnSurfaces", DragOnSurfaces);
    fields("DragObjectLocalScale", DragObjectLocalScale);
}

void DragDropSource::OnBeginDrag(const Engine::PointerEvent& event)
{
    if (!dragAllowed())
        return;
    const auto* canvas = Owner().GetComponentInParent<Engine::Canvas>();
    if (!canvas)
        return Engine::Log::Error("Parent Canvas not found.");

    // A second finger takes the drag over.
    DiscardCopy();
    MakeCopy(*canvas);
    // The plane for the first move, unless the pointer is already over something.
    m_dragPlane = DragOnSurfaces ? &RectTransform::Of(Owner()) : &canvas->GetRect();
    MoveCopy(event);
    onBeginDrag(*m_dragObject);
    OnDragStarted.Raise(event);
}

void DragDropSource::OnDrag(const Engine::PointerEvent& event)
{
    if (m_dragObject)
        MoveCopy(event);
}

void DragDropSource::OnEndDrag(const Engine::PointerEvent& event)
{
    onEndDrag(DragObject());
    OnDragEnded.Raise(event);
    DiscardCopy();
}

void DragDropSource::MakeCopy(const Engine::Canvas& canvas)
{
    m_dragObject = &Engine::CreateObject("DraggedObject", &canvas.GetTransform());
    m_dragObject->GetTransform().SetLocalScale(DragObjectLocalScale);
    // The copy sits under the pointer and would otherwise catch the raycast meant for the drop
    // target.
    m_dragObject->AddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(false);

    auto& image = m_dragObject->AddComponent<Engine::Image>();
    image.SetSprite(Owner().RequireComponent<Engine::Image>().GetSprite());
    image.GetRect().SetAnchors(Vector2(0.5f), Vector2(0.5f));
    image.SetNativeSize();
}

void DragDropSource::MoveCopy(const Engine::PointerEvent& event)
{
    // With nothing under the pointer, the last surface stays the plane.
    if (DragOnSurfaces && event.Hovered)
        m_dragPlane = &RectTransform::Of(*event.Hovered);
    if (!m_dragPlane)
        return;
    // When the pointer has no point on the plane, the copy stays where it was.
    if (const auto point = Engine::ScreenPointToWorldPoint(*m_dragPlane, event.Position, event.PressCamera))
    {
        m_dragObject->GetTransform().SetPosition(*point);
        m_dragObject->GetTransform().SetRotation(m_dragPlane->GetTransform().Rotation());
    }
}

void DragDropSource::DiscardCopy()
{
    // The exchange empties the handle, so DragObject() returns null from then on.
    if (m_dragObject)
        Engine::Destroy(*std::exchange(m_dragObject, {}));
}

} // namespace View
