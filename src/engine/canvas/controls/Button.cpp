#include "engine/canvas/controls/Button.h"

#include "engine/render/resources/Material.h"
#include "engine/runtime/Time.h"

namespace Engine
{
namespace
{

/// A change of look is all but done after three times this many seconds.
constexpr float LookLag = 0.025f;

} // namespace

REGISTER_COMPONENT(Button);

void ButtonLook::Describe(Fields& fields)
{
    fields("Tint", Tint);
    fields("Scale", Scale);
    fields("Offset", Offset);
    fields("Material", Look);
}

void Button::Click()
{
    if (!AcceptsInput())
        return;
    m_onClick();
    Clicked.Raise();
}

// A group's lock does not show: panels lock themselves for every fade, and their buttons would flicker.
ButtonState Button::State() const
{
    if (!IsInteractable())
        return ButtonState::Disabled;
    if (m_heldBy)
        return ButtonState::Pressed;
    return (m_hovered || m_selected) && AcceptsInput() ? ButtonState::Highlighted : ButtonState::Normal;
}

void Button::OnPointerEnter(const PointerEvent& event)
{
    if (event.PointerId == PointerEvent::MouseId)
        m_hovered = true;
}

void Button::OnPointerExit(const PointerEvent& event)
{
    if (event.PointerId == PointerEvent::MouseId)
        m_hovered = false;
}

void Button::OnPointerDown(const PointerEvent& event)
{
    if (AcceptsInput())
        m_heldBy = event.PointerId;
}

void Button::OnPointerUp(const PointerEvent& event)
{
    if (m_heldBy == event.PointerId)
        m_heldBy.reset();
}

void Button::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields("OnClick", m_onClick);
    fields("Face", m_face);
    fields("Navigable", m_navigable);
    fields("Primary", m_primary);
    for (const auto& [state, name] : EnumEntries<ButtonState>)
        fields(name, LookOf(state));
}

// While it was off it heard of no release and no exit.
void Button::OnEnable()
{
    m_heldBy.reset();
    m_hovered = false;
    m_justEnabled = true;
    m_currentLook = LookOf(State());
}

void Button::LateUpdate()
{
    const ButtonState state = State();
    const ButtonLook& goal = LookOf(state);
    const float step = std::exchange(m_justEnabled, false) ? 1.0f : 1.0f - std::exp(-Time::UnscaledDelta() / LookLag);
    const auto approach = [step](auto& value, const auto& target) { value = Lerp(value, target, step); };
    approach(m_currentLook.Tint, goal.Tint);
    approach(m_currentLook.Scale, goal.Scale);
    approach(m_currentLook.Offset, goal.Offset);
    m_currentLook.Look = goal.Look;

    if (std::exchange(m_shownState, state) != state)
        StateChanged.Raise(state);
}

} // namespace Engine
