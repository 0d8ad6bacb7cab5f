#pragma once

#include "engine/runtime/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

class Camera;

/// One finger or the mouse, as handlers see it. Positions are screen pixels.
struct PointerEvent
{
    static constexpr int MouseId = -1;

    /// A finger's id, or MouseId.
    int PointerId = MouseId;
    Vector2 Position{};
    /// Since the last frame.
    Vector2 Delta{};
    Vector2 PressPosition{};
    float WheelNotches = 0.0f;

    /// The topmost object under the pointer.
    Handle<SceneObject> Hovered{};
    /// The object that was told of the press, and will be told of the release wherever that happens.
    Handle<SceneObject> Pressed{};
    /// The object that is being dragged; empty until the drag begins.
    Handle<SceneObject> Dragged{};
    /// Of the canvas that was pressed; null for an overlay.
    Camera* PressCamera = nullptr;
};

// A component takes part by deriving from these. An event goes to the object that was hit or, failing that, to its
// nearest ancestor with an enabled handler of the kind.

/// Told for its own object and for everything below it.
class IPointerHoverHandler
{
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~IPointerHoverHandler() = default;
};

/// Every down is followed by an up, unless the handler is disabled meanwhile.
class IPointerPressHandler
{
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerPressHandler() = default;
};

/// Pressed and released over the same handler, and not taken away by another object's drag.
class IPointerClickHandler
{
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IDragHandler
{
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame that the pointer moves.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

/// A drag ended over it; the dragged object is told after.
class IDropHandler
{
public:
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~IDropHandler() = default;
};

class IWheelHandler
{
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~IWheelHandler() = default;
};

/// Activation without a click: by key, by gamepad or by a script.
class ISubmitHandler
{
public:
    virtual void OnSubmit(const PointerEvent& event) = 0;

protected:
    ~ISubmitHandler() = default;
};

/// The object itself or its nearest ancestor with a live handler of that kind; null for none, and for null.
template <typename Handler>
SceneObject* FindHandler(SceneObject* object)
{
    for (Transform* level = object ? &object->GetTransform() : nullptr; level; level = level->Parent())
    {
        for (const auto& component : level->Owner().Components())
        {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
                return &level->Owner();
        }
    }
    return nullptr;
}

/// Calls the live handlers of that one object, which may be null. It works with the event system off, too:
///
///     Deliver(&button.Owner(), &ISubmitHandler::OnSubmit, {});
template <typename Handler>
void Deliver(SceneObject* object, void (Handler::*notice)(const PointerEvent&), const PointerEvent& event)
{
    // By index: a handler may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i)
    {
        Component& component = *object->Components()[i];
        if (auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr)
            Guarded([&] { (handler->*notice)(event); });
    }
}

/// The same for whichever object FindHandler gives.
template <typename Handler>
void DeliverUpward(SceneObject* object, void (Handler::*notice)(const PointerEvent&), const PointerEvent& event)
{
    Deliver(FindHandler<Handler>(object), notice, event);
}

} // namespace Engine
