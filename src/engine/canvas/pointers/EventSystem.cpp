/*
 * Turns the state of mouse and fingers into calls on one Pointer each, the mouse first. Enabled
 * EventSystems queue up in the dispatcher's list, and the last one in is current: it supplies the
 * drag threshold, and when it is disabled the one before it takes over. With none enabled,
 * pointers are withdrawn, not just left alone.
 */
#include "engine/canvas/pointers/EventSystem.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/pointers/Pointer.h"
#include "engine/platform/Input.h"

namespace Engine
{
namespace
{

/// Makes a Pointer of the mouse and of each finger. It is a system because it must also run with the switch off.
class PointerDispatcher final : public System
{
public:
    // In the order they were enabled. They are not owned; each removes itself when disabled.
    std::vector<EventSystem*> Switches;

    void DispatchPointers() override
    {
        FollowMouse();
        for (const Touch& touch : Input::Touches())
            FollowFinger(touch);
    }

private:
    // Each asks for the switch afresh: one finger's click may have turned it off for the next.
    static void Follow(Pointer& pointer, const Touch& touch)
    {
        const EventSystem* events = EventSystem::Current();
        if (!events || touch.Phase == TouchPhase::Canceled)
            return pointer.Withdraw();
        // The move comes first, so that a press or release happens at the touch's current place.
        pointer.MoveTo(touch.Position, static_cast<float>(events->DragThreshold()));
        if (touch.Phase == TouchPhase::Began)
            pointer.Press();
        else if (touch.Phase == TouchPhase::Ended)
            pointer.Release();
    }

    void FollowMouse()
    {
        // A held button takes precedence over hovering. Hovering is passed on as a stationary
        // touch, which moves the pointer but neither presses nor releases it.
        if (const Touch* held = Input::MouseAsTouch())
            Follow(m_mouse, *held);
        else if (const Vector2* position = Input::HoverPosition())
            Follow(m_mouse, {PointerEvent::MouseId, *position, TouchPhase::Stationary});
        else
            m_mouse.Withdraw();
        // Comes after the move, so the wheel turns at the pointer's new place.
        if (Input::MouseWheel() != 0.0f)
            m_mouse.TurnWheel(Input::MouseWheel());
    }

    void FollowFinger(const Touch& touch)
    {
        auto finger = std::ranges::find(m_fingers, touch.FingerId, &Pointer::Id);
        // A finger not seen before gets its Pointer here, which then lasts across frames until the
        // touch is over.
        if (finger == m_fingers.end())
            finger = m_fingers.emplace(finger, touch.FingerId, touch.Position);
        Follow(*finger, touch);
        // Follow has already delivered the release of an ended touch. Only then is the pointer
        // withdrawn and forgotten, whereas the mouse's pointer is kept.
        if (touch.IsOver())
        {
            finger->Withdraw();
            m_fingers.erase(finger);
        }
    }

    Pointer m_mouse{PointerEvent::MouseId, {}};
    std::vector<Pointer> m_fingers;
};

} // namespace

REGISTER_COMPONENT(EventSystem);

EventSystem* EventSystem::Current()
{
    const auto& switches = GetSystem<PointerDispatcher>().Switches;
    return switches.empty() ? nullptr : switches.back();
}

std::span<SceneObject* const> EventSystem::RaycastAll(Vector2 screenPoint)
{
    // The canvas system does the search, with no regard to whether an EventSystem is enabled.
    return GetSystem<CanvasSystem>().Raycast(screenPoint);
}

void EventSystem::Describe(Fields& fields)
{
    fields("DragThreshold", m_dragThreshold);
}

void EventSystem::OnEnable()
{
    GetSystem<PointerDispatcher>().Switches.push_back(this);
}

void EventSystem::OnDisable()
{
    // Removed by value, since it need not be the last one enabled.
    std::erase(GetSystem<PointerDispatcher>().Switches, this);
}

} // namespace Engine
