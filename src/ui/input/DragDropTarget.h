#pragma once

#include "engine/canvas/pointers/PointerEvent.h"
#include "ui/Prelude.h"

namespace View
{

/// Lights up while a sprite is dragged over it, and takes the sprite when it is dropped.
class DragDropTarget : public Component, public Engine::IDropHandler, public Engine::IPointerHoverHandler
{
public:
    // Either may be left out.
    Handle<Engine::Image> ContainerImage;
    Handle<Engine::Image> ReceivingImage;
    Color HighlightColor = Colors::Green;

    void OnDrop(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

    void Describe(Fields& fields) override;

protected:
    // The dragged object is the source, not its copy; null when nothing is being dragged.
    virtual void onAwake() {}
    virtual bool dropAllowed(SceneObject* /*dragObject*/) { return true; }
    virtual void onDrop(SceneObject* /*dragObject*/) {}
    virtual void onPointerEnter(SceneObject* /*dragObject*/) {}
    virtual void onPointerExit(SceneObject* /*dragObject*/) {}

private:
    void Awake() final;
    void Tint(const Color& color);

    Color m_normalColor;
};

} // namespace View
