#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

class Button;

/// Lets keys and a gamepad work the buttons while the event system is on. A push on the movement axes selects a
/// navigable button that nothing covers, or moves the selection on; Return or "XboxA" presses it. Either starts with
/// the primary button, if there is one. Touching the screen or the mouse drops the selection.
class InputModule final : public Component
{
public:
    /// How fast the selection moves on while a direction is held.
    float ActionsPerSecond() const { return m_actionsPerSecond; }
    void SetActionsPerSecond(float rate) { m_actionsPerSecond = rate; }

    Button* Selected() const;
    void Select(Button* button);

    void Update() override;

private:
    void OnDisable() override { Select(nullptr); }

    /// Zero unless a step is due in this frame.
    Vector2 TakeStep();
    void Navigate(Vector2 direction);

    Handle<Button> m_selected;
    float m_actionsPerSecond = 10.0f;
    bool m_pushed = false;
    float m_untilRepeat = 0.0f;
    Vector2 m_mousePosition;
};

} // namespace Engine
