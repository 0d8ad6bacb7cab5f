/*
 * Turns queued device events into input state that holds still for a frame. BeginFrame clears the
 * marks of the last frame and applies events in order until one would hide a change made in this
 * frame; that event and those behind it wait for the next. A press and release that arrive
 * together are thus seen in two successive frames. The named axes and buttons then merge gamepad
 * and keyboard.
 */
#include "engine/platform/Input.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine
{
namespace
{

constexpr float StickDeadZone = 0.2f;
constexpr float TriggerDeadZone = 0.1f;

struct ButtonBinding
{
    std::string_view Name;
    GamepadButton OnGamepad;
    std::optional<Key> OnKeyboard;
};

constexpr ButtonBinding ButtonBindings[] = {
    {"XboxA", GamepadButton::A, Key::E},          {"XboxB", GamepadButton::B, {}},
    {"XboxX", GamepadButton::X, Key::LeftShift},  {"XboxLB", GamepadButton::LeftShoulder, {}},
    {"XboxRB", GamepadButton::RightShoulder, {}},
};

const ButtonBinding& BindingOf(std::string_view name)
{
    const auto binding = std::ranges::find(ButtonBindings, name, &ButtonBinding::Name);
    // An unknown name throws, so a misspelt one does not pass for a button that is never pressed.
    if (binding == std::end(ButtonBindings))
        throw std::invalid_argument(fmt::format("There is no input button \"{}\".", name));
    return *binding;
}

} // namespace

const Touch* Input::MouseAsTouch()
{
    const Input& input = Get();
    // Changed keeps the touch visible in the frame of its release, when Held is already false.
    return input.m_mouseButton.Held || input.m_mouseButton.Changed ? &input.m_mouse : nullptr;
}

float Input::GetAxis(std::string_view name)
{
    if (name == "Horizontal")
        return Get().Movement().x;
    if (name == "Vertical")
        return Get().Movement().y;
    if (name == "XboxLT")
        return InverseLerp(TriggerDeadZone, 1.0f, Get().State(GamepadAxis::LeftTrigger));
    if (name == "XboxRT")
        return InverseLerp(TriggerDeadZone, 1.0f, Get().State(GamepadAxis::RightTrigger));
    throw std::invalid_argument(fmt::format("There is no input axis \"{}\".", name));
}

bool Input::ButtonHeld(std::string_view name)
{
    const ButtonBinding& binding = BindingOf(name);
    return Get().State(binding.OnGamepad).Held || (binding.OnKeyboard && KeyHeld(*binding.OnKeyboard));
}

bool Input::ButtonDown(std::string_view name)
{
    const ButtonBinding& binding = BindingOf(name);
    return Get().State(binding.OnGamepad).WentDown() || (binding.OnKeyboard && KeyDown(*binding.OnKeyboard));
}

void Input::InjectGamepadButton(GamepadButton button, bool held)
{
    Get().m_queue.emplace_back(ButtonEvent{button, held});
}

void Input::InjectGamepadReset()
{
    // Goes through the queue like real input, so it takes effect in BeginFrame and after the
    // events already waiting.
    for (const GamepadButton button : EnumValues<GamepadButton>)
        InjectGamepadButton(button, false);
    for (const GamepadAxis axis : EnumValues<GamepadAxis>)
        InjectGamepadAxis(axis, 0.0f);
}

void Input::BeginFrame()
{
    ForgetLastFrame();
    auto next = m_queue.begin();
    while (next != m_queue.end() && std::visit([this](const auto& event) { return Apply(event); }, *next))
        ++next;
    // What was not applied stays at the front, in order.
    m_queue.erase(m_queue.begin(), next);
    FollowPrimaryPointer();
}

// False asks the caller to put the event off: the switch has already changed in this frame, and a
// second change would cancel the first unseen. Setting the state it already has succeeds and marks
// nothing.
bool Input::Switch::TrySet(bool held)
{
    if (held == Held)
        return true;
    if (Changed)
        return false;
    *this = {.Held = held, .Changed = true};
    return true;
}

Vector2 Input::Movement()
{
    const auto either = [this](Key letter, Key arrow) { return State(letter).Held || State(arrow).Held ? 1.0f : 0.0f; };
    const Vector2 keys(either(Key::D, Key::Right) - either(Key::A, Key::Left),
                       either(Key::W, Key::Up) - either(Key::S, Key::Down));
    // Keys win over the stick. Opposite keys cancel out, and the stick is then read as if neither
    // were held.
    if (!IsZero(keys))
        return keys;

    // A round dead zone, so that a stick pushed almost straight is not bent onto the axis.
    const Vector2 stick(State(GamepadAxis::LeftX), State(GamepadAxis::LeftY));
    // Only the length is rescaled: (0.36, 0.48) has length 0.6, which becomes 0.5, giving (0.3,
    // 0.4).
    return Normalized(stick) * InverseLerp(StickDeadZone, 1.0f, Length(stick));
}

void Input::ForgetLastFrame()
{
    for (Switch& key : m_keys)
        key.Changed = false;
    for (Switch& button : m_buttons)
        button.Changed = false;
    m_mouseButton.Changed = false;
    m_mouse.Phase = TouchPhase::Stationary;
    m_wheel = 0.0f;
    m_typed.clear();

    // A finished touch stays listed for the frame in which it ended and goes here, which also
    // frees its FingerId.
    std::erase_if(m_touches, std::mem_fn(&Touch::IsOver));
    for (Touch& touch : m_touches)
        touch.Phase = TouchPhase::Stationary;
}

void Input::FollowPrimaryPointer()
{
    // The oldest touch leads, ahead of the mouse. When it ends with another finger down, this
    // frame shows a release and the next one a new press by that finger.
    const bool held = m_touches.empty() ? m_mouseButton.Held : !m_touches.front().IsOver();
    m_primary = {.Held = held, .Changed = held != m_primary.Held};
    if (!m_touches.empty())
        m_primaryPosition = m_touches.front().Position;
    else if (m_hovering)
        m_primaryPosition = m_mouse.Position;
}

bool Input::Apply(const KeyEvent& event)
{
    if (!State(event.Which).TrySet(event.Held))
        return false;
    // Added after TrySet has agreed, or an event that is put off would type it twice. A repeated
    // press changes nothing in the switch but adds another.
    if (event.Which == Key::Backspace && event.Held)
        m_typed += '\b';
    return true;
}

bool Input::Apply(const ButtonEvent& event)
{
    // Start also works Escape. The check for a real change keeps a repeated release of Start from
    // letting go of an Escape held on the keyboard. If Escape has to wait, Start waits with it.
    if (event.Which == GamepadButton::Start && State(event.Which).Held != event.Held &&
        !State(Key::Escape).TrySet(event.Held))
        return false;
    return State(event.Which).TrySet(event.Held);
}

bool Input::Apply(const AxisEvent& event)
{
    State(event.Which) = event.Value;
    return true;
}

bool Input::Apply(const MouseMoveEvent& event)
{
    // A press or a release must be seen where it happened.
    if (m_mouseButton.Changed && event.Position != m_mouse.Position)
        return false;
    // The phase changes on real movement alone, so a Began or Ended set in this frame is not
    // overwritten by a move to the same spot.
    if (std::exchange(m_mouse.Position, event.Position) != event.Position)
        m_mouse.Phase = TouchPhase::Moved;
    m_hovering = true;
    return true;
}

bool Input::Apply(const MouseButtonEvent& event)
{
    if (event.Held == m_mouseButton.Held)
        return true;
    if (!m_mouseButton.TrySet(event.Held))
        return false;
    m_mouse.Phase = event.Held ? TouchPhase::Began : TouchPhase::Ended;
    m_hovering = true;
    return true;
}

bool Input::Apply(const WheelEvent& event)
{
    m_wheel += event.Notches;
    return true;
}

bool Input::Apply(const ReleaseAllEvent&)
{
    // Bypasses TrySet, so that even a key pressed in this frame is let go without waiting. What
    // was held is marked as changed.
    for (Switch& key : m_keys)
        key = {.Held = false, .Changed = key.Held};
    for (Switch& button : m_buttons)
        button = {.Held = false, .Changed = button.Held};
    m_axes.fill(0.0f);

    if (m_mouseButton.Held)
    {
        // Canceled rather than Ended tells this apart from a button that was really let go.
        m_mouseButton = {.Held = false, .Changed = true};
        m_mouse.Phase = TouchPhase::Canceled;
    }
    for (Touch& touch : m_touches)
    {
        if (!touch.IsOver())
            touch.Phase = TouchPhase::Canceled;
    }
    return true;
}

bool Input::Apply(const Touch& event)
{
    const auto known = std::ranges::find(m_touches, event.FingerId, &Touch::FingerId);
    if (known == m_touches.end())
    {
        // For an unknown finger only Began starts a touch. Later events of a finger whose touch
        // was canceled and removed are dropped.
        if (event.Phase == TouchPhase::Began)
            m_touches.push_back(event);
        // Keeps the primary position at the last touch until the mouse is used again.
        m_hovering = false;
        return true;
    }
    // Began must be seen for a frame before it turns into Moved or Ended, and a finished touch
    // must be removed before its finger can start another.
    if (known->Phase == TouchPhase::Began || known->IsOver())
        return false;
    known->Position = event.Position;
    known->Phase = event.IsOver() ? event.Phase : TouchPhase::Moved;
    return true;
}

bool Input::Apply(const std::string& text)
{
    m_typed += text;
    return true;
}

} // namespace Engine
