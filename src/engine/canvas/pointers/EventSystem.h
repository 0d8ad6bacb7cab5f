#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

/// The one switch for the interface's input: touches and the mouse reach the canvases only while a component of this
/// class is enabled. Presses under way when it goes off are released without a click. Input itself keeps working.
class EventSystem final : public Component
{
public:
    /// The enabled one, or null.
    static EventSystem* Current();

    /// The objects whose graphics catch the pointer there, topmost first, whether or not the switch is on.
    /// Good until the next call or the next frame.
    static std::span<SceneObject* const> RaycastAll(Vector2 screenPoint);

    /// How far, in pixels, a pressed pointer must move before it drags.
    int DragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(int pixels) { m_dragThreshold = pixels; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_dragThreshold = 10;
};

} // namespace Engine
