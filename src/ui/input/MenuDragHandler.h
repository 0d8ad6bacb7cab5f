/*
 * Passes each pointer callback straight on to its event, in the same call and with the same
 * PointerEvent reference. Nothing is stored or filtered on the way, so listeners hear the
 * callbacks in the order in which they come.
 */
#pragma once

#include "engine/canvas/pointers/PointerEvent.h"
#include "ui/Prelude.h"

namespace View
{

/// Turns presses and drags on its rect into events.
class MenuDragHandler : public Component, public Engine::IPointerPressHandler, public Engine::IDragHandler
{
public:
    using Relay = Event<const Engine::PointerEvent&>;

    // The underscore keeps the event apart from the override OnBeginDrag(), since a class cannot
    // have a field and a method of one name.
    Relay OnBeginDrag_;
    Relay OnDragged;
    Relay OnPointerDown_;
    Relay OnPointerUp_;

    RectTransform& RectTm() const { return RectTransform::Of(Owner()); }

    void OnBeginDrag(const Engine::PointerEvent& event) override { OnBeginDrag_.Raise(event); }
    void OnDrag(const Engine::PointerEvent& event) override { OnDragged.Raise(event); }
    void OnPointerDown(const Engine::PointerEvent& event) override { OnPointerDown_.Raise(event); }
    void OnPointerUp(const Engine::PointerEvent& event) override { OnPointerUp_.Raise(event); }
};

} // namespace View
