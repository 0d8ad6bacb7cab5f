/*
 * Forwards presses, hovering and drags from the pointer interfaces to one event each, at once and
 * with the same PointerEvent reference. It remembers neither a press nor a drag, so a listener
 * that needs to know whether one is going on must keep track of that itself.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/canvas/pointers/PointerEvent.h"

namespace View
{

/// Turns what the pointer does on its rect into events. To cancel a press, call OnPointerUp({}).
class PointerInputController : public Component,
                               public Engine::IPointerPressHandler,
                               public Engine::IPointerHoverHandler,
                               public Engine::IDragHandler
{
public:
    using Relay = Event<const Engine::PointerEvent&>;

    Relay OnPointerDown_;
    Relay OnPointerUp_;
    Relay OnPointerExit_;
    Relay OnPointerEnter_;
    Relay OnBeginDrag_;
    Relay OnDrag_;
    Relay OnEndDrag_;

    void OnPointerDown(const Engine::PointerEvent& event) override { OnPointerDown_.Raise(event); }
    // Since no press is remembered, a real release that comes after a cancelling call raises the
    // event a second time.
    void OnPointerUp(const Engine::PointerEvent& event) override { OnPointerUp_.Raise(event); }
    void OnPointerExit(const Engine::PointerEvent& event) override { OnPointerExit_.Raise(event); }
    void OnPointerEnter(const Engine::PointerEvent& event) override { OnPointerEnter_.Raise(event); }
    void OnBeginDrag(const Engine::PointerEvent& event) override { OnBeginDrag_.Raise(event); }
    void OnDrag(const Engine::PointerEvent& event) override { OnDrag_.Raise(event); }
    void OnEndDrag(const Engine::PointerEvent& event) override { OnEndDrag_.Raise(event); }
};

} // namespace View
