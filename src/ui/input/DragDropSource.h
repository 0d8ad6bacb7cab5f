#pragma once

#include "engine/canvas/pointers/PointerEvent.h"
#include "ui/Prelude.h"

namespace View
{

/// Lets its object's image be dragged to a DragDropTarget: a copy of the sprite follows the pointer.
class DragDropSource : public Component, public Engine::IDragHandler
{
public:
    Event<const Engine::PointerEvent&> OnDragStarted;
    Event<const Engine::PointerEvent&> OnDragEnded;

    /// The copy lies on whatever it is over, rather than on the canvas.
    bool DragOnSurfaces = true;
    Vector3 DragObjectLocalScale{0.75f};

    /// The copy; null between drags.
    SceneObject* DragObject() const { return m_dragObject.Get(); }

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    void Describe(Fields& fields) override;

protected:
    virtual void onAwake() {}
    virtual bool dragAllowed() { return true; }
    virtual void onBeginDrag(SceneObject& /*dragObject*/) {}
    /// Null for a drag that was not allowed.
    virtual void onEndDrag(SceneObject* /*dragObject*/) {}

private:
    void Awake() final { onAwake(); }
    /// It would never hear of the drag's end.
    void OnDisable() final { DiscardCopy(); }

    void MakeCopy(const Engine::Canvas& canvas);
    void MoveCopy(const Engine::PointerEvent& event);
    void DiscardCopy();

    Handle<SceneObject> m_dragObject;
    Handle<RectTransform> m_dragPlane;
};

} // namespace View
