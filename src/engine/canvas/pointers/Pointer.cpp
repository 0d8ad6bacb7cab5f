/*
 * Turns the movements and presses of one pointer into calls on the handlers beneath it. MoveTo
 * raycasts and renews the hover; Press, Release and TurnWheel then act on the object it found
 * last. Press picks the press, click and drag targets separately, since different ancestors may
 * handle each, and Release or Withdraw ends what it began. Handlers are passed the shared m_event
 * itself, so its fields are set before a delivery and cleared after it.
 */
#include "engine/canvas/pointers/Pointer.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"

namespace Engine
{

void Pointer::MoveTo(Vector2 position, float dragThreshold)
{
    m_event.Delta = position - m_event.Position;
    m_event.Position = position;
    const auto hits = GetSystem<CanvasSystem>().Raycast(position);
    Hover(hits.empty() ? nullptr : hits.front());

    if (IsZero(m_event.Delta))
        return;
    // Measured from the press and not from the last frame, so slow movement adds up: with a
    // threshold of 10, four moves of 3 pixels one way begin a drag.
    if (m_dragTarget && !m_event.Dragged && Distance(position, m_event.PressPosition) >= dragThreshold)
        BeginDrag();
    Deliver(m_event.Dragged.Get(), &IDragHandler::OnDrag, m_event);
}

void Pointer::Press()
{
    SceneObject* hit = m_event.Hovered.Get();
    const auto* canvas = hit ? hit->GetComponentInParent<Canvas>() : nullptr;
    m_event.Delta = {};
    m_event.PressPosition = m_event.Position;
    m_event.PressCamera = canvas ? canvas->WorldCamera() : nullptr;

    SceneObject* pressed = FindHandler<IPointerPressHandler>(hit);
    SceneObject* clicked = FindHandler<IPointerClickHandler>(hit);
    // A joystick inside a panel that closes on a tap keeps its taps to itself.
    const bool shielded = pressed && clicked && !clicked->GetTransform().IsChildOf(pressed->GetTransform());
    m_event.Pressed = pressed;
    m_clickTarget = shielded ? nullptr : clicked;
    m_dragTarget = FindHandler<IDragHandler>(hit);
    Deliver(pressed, &IPointerPressHandler::OnPointerDown, m_event);
}

void Pointer::Release()
{
    // Copied because EndPress clears it. The order is up, click, drop, end of drag; OnDrop can
    // therefore still see what was dragged.
    const Handle<SceneObject> clickTarget = m_clickTarget;
    EndPress();
    if (clickTarget && clickTarget == FindHandler<IPointerClickHandler>(m_event.Hovered.Get()))
        Deliver(clickTarget.Get(), &IPointerClickHandler::OnPointerClick, m_event);
    if (m_event.Dragged)
        DeliverUpward(m_event.Hovered.Get(), &IDropHandler::OnDrop, m_event);
    EndDrag();
}

void Pointer::TurnWheel(float notches)
{
    m_event.WheelNotches = notches;
    DeliverUpward(m_event.Hovered.Get(), &IWheelHandler::OnWheel, m_event);
    m_event.WheelNotches = 0.0f;
}

void Pointer::Withdraw()
{
    EndPress();
    EndDrag();
    Hover(nullptr);
}

void Pointer::Hover(SceneObject* object)
{
    m_event.Hovered = object;
    const auto isStillUnder = [&](const Handle<SceneObject>& entered)
    { return entered && object && object->GetTransform().IsChildOf(entered->GetTransform()); };
    // From Panel/Button/Label to Panel/Close, the label and then the button are left, the panel
    // stays, and only Close is entered. A destroyed object counts as left, and nobody is told.
    while (!m_entered.empty() && !isStillUnder(m_entered.back()))
    {
        Deliver(m_entered.back().Get(), &IPointerHoverHandler::OnPointerExit, m_event);
        m_entered.pop_back();
    }

    const std::size_t kept = m_entered.size();
    const Transform* common = kept > 0 ? &m_entered.back()->GetTransform() : nullptr;
    // Walks from the object upward but inserts at one fixed place, which puts the outermost first.
    for (Transform* level = object ? &object->GetTransform() : nullptr; level != common; level = level->Parent())
        m_entered.insert(m_entered.begin() + kept, &level->Owner());
    for (std::size_t i = kept; i < m_entered.size(); ++i)
        Deliver(m_entered[i].Get(), &IPointerHoverHandler::OnPointerEnter, m_event);
}

void Pointer::BeginDrag()
{
    m_event.Dragged = m_dragTarget;
    Deliver(m_dragTarget.Get(), &IDragHandler::OnBeginDrag, m_event);
    // Scrolling a list lets go of the button that the finger came down on.
    if (m_event.Pressed != m_dragTarget)
        EndPress();
}

void Pointer::EndPress()
{
    // Does nothing the second time, when a drag has already ended the press, as Pressed is empty
    // by then.
    Deliver(m_event.Pressed.Get(), &IPointerPressHandler::OnPointerUp, m_event);
    m_event.Pressed = nullptr;
    m_clickTarget = nullptr;
}

void Pointer::EndDrag()
{
    Deliver(m_event.Dragged.Get(), &IDragHandler::OnEndDrag, m_event);
    m_event.Dragged = nullptr;
    // Needed even if no drag began, or a later move without a press could start one.
    m_dragTarget = nullptr;
    m_event.PressCamera = nullptr;
}

} // namespace Engine
