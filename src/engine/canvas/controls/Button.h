#pragma once

#include "engine/assets/Fields.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/pointers/PointerEvent.h"

namespace Engine
{

class Material;

enum class ButtonState
{
    Normal,
    /// Under the mouse, or selected by key or gamepad.
    Highlighted,
    Pressed,
    Disabled,
};

/// How a button and all below it is drawn in one state. No transform or colour is written, so tweens are not fought.
struct ButtonLook
{
    Color Tint = Colors::White;
    float Scale = 1.0f;
    /// Moves the button's face alone, so that it can sink onto its lip.
    Vector2 Offset;
    std::shared_ptr<Material> Look;

    void Describe(Fields& fields);
};

/// Is pressed through any graphic on its object or below it that catches the pointer.
class Button : public Control,
               public IPointerHoverHandler,
               public IPointerPressHandler,
               public IPointerClickHandler,
               public ISubmitHandler
{
public:
    Button() : Control(Role::Button) {}

    /// Raised after the stored "OnClick" handler has run.
    Event<> Clicked;
    /// For an animator to follow: the names of the states serve as its triggers.
    Event<ButtonState> StateChanged;

    /// Does what a click does, if the button accepts input.
    void Click();

    ButtonState State() const;
    const ButtonLook& CurrentLook() const { return m_currentLook; }
    /// What a look's offset moves; the whole button unless the template names a part.
    const Transform& Face() const { return m_face ? *m_face : GetTransform(); }

    /// Whether keys and a gamepad can select it.
    bool IsNavigable() const { return m_navigable; }
    void SetNavigable(bool navigable) { m_navigable = navigable; }
    /// The main action of its screen, with which a selection starts.
    bool IsPrimary() const { return m_primary; }
    void SetSelected(bool selected) { m_selected = selected; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnSubmit(const PointerEvent&) override { Click(); }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    const ButtonLook& LookOf(ButtonState state) const { return m_looks[static_cast<std::size_t>(state)]; }
    ButtonLook& LookOf(ButtonState state) { return m_looks[static_cast<std::size_t>(state)]; }

    Action m_onClick;
    std::array<ButtonLook, EnumValues<ButtonState>.size()> m_looks;
    Handle<Transform> m_face;
    bool m_navigable = false;
    bool m_primary = false;

    /// The pointer that holds it down.
    std::optional<int> m_heldBy;
    bool m_hovered = false;
    bool m_selected = false;
    ButtonState m_shownState = ButtonState::Normal;
    ButtonLook m_currentLook;
    bool m_justEnabled = false;
};

} // namespace Engine
