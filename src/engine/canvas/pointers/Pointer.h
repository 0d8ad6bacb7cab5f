#pragma once

#include "engine/canvas/pointers/PointerEvent.h"

namespace Engine
{

/// Follows one finger or the mouse over the canvases and tells the handlers what it does.
class Pointer
{
public:
    Pointer(int id, Vector2 position) : m_event{.PointerId = id, .Position = position} {}

    int Id() const { return m_event.PointerId; }

    /// Also called when it has not moved, since the interface may have.
    void MoveTo(Vector2 position, float dragThreshold);
    void Press();
    void Release();
    void TurnWheel(float notches);

    /// Takes the pointer off the screen. A press or a drag that is under way ends, without a click or a drop.
    void Withdraw();

private:
    void Hover(SceneObject* object);
    void BeginDrag();
    void EndPress();
    void EndDrag();

    PointerEvent m_event;
    Handle<SceneObject> m_clickTarget;
    Handle<SceneObject> m_dragTarget;
    /// The hovered object and its ancestors, outermost first. They are remembered because any may be destroyed.
    std::vector<Handle<SceneObject>> m_entered;
};

} // namespace Engine
