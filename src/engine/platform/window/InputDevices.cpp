/*
 * Translates SDL events into calls to Input's Inject functions. Translate picks a path by event
 * type: keys, gamepad buttons and axes go through binding tables, where unlisted controls are
 * dropped, while mouse and finger positions become pixels of the drawn frame. TranslateFinger
 * alone keeps state, the slots in m_fingers that give a finger a small, steady id. The constructor
 * must run first, as it sets SDL's hints and starts the gamepad subsystem.
 */
#include "engine/platform/window/InputDevices.h"

#include "engine/platform/Input.h"
#include "engine/runtime/Screen.h"

#include <SDL.h>

namespace Engine
{
namespace
{

template <typename Theirs, typename Ours>
struct Binding
{
    Theirs From;
    Ours To;
};

// By their place on the keyboard, so that WASD is a cross in every layout.
constexpr Binding<SDL_Scancode, Key> Keys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDL_SCANCODE_NONUSBACKSLASH, Key::Less},
    {SDL_SCANCODE_1, Key::Digit1},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_K, Key::K},
    {SDL_SCANCODE_F1, Key::F1},
};

constexpr Binding<int, GamepadButton> Buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::A},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::B},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::X},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
};

constexpr Binding<int, GamepadAxis> Axes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, GamepadAxis::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, GamepadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, GamepadAxis::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, GamepadAxis::RightTrigger},
};

// The table alone decides Theirs; type_identity_t keeps the argument out of deduction, so an
// event's 8-bit button number converts to the table's int. The first match wins, and an unlisted
// control gives nullopt.
template <typename Theirs, typename Ours, std::size_t N>
std::optional<Ours> Lookup(const Binding<Theirs, Ours> (&bindings)[N], std::type_identity_t<Theirs> from)
{
    const auto found = std::ranges::find(bindings, from, &Binding<Theirs, Ours>::From);
    return found == std::end(bindings) ? std::nullopt : std::optional(found->To);
}

/// From a fraction of the window, counted from its top-left corner.
Vector2 ToScreen(Vector2 fraction)
{
    // The vertical axis flips: in a frame of 800 by 600, the fraction (0.5, 0.25) becomes (400,
    // 450).
    return Vector2(fraction.x, 1.0f - fraction.y) * Vector2(Screen::Size());
}

void MoveMouse(int x, int y, Vector2 windowSize)
{
    // Half a unit aims at the middle of the spot: in a window 100 wide, x runs from 0.005 to 0.995
    // and never touches an edge.
    Input::InjectMouseMove(ToScreen((Vector2(x, y) + 0.5f) / windowSize));
}

void TranslateAxis(const SDL_ControllerAxisEvent& event)
{
    // SDL's range is lopsided, from -32768 to 32767, so the lowest value would come out just below
    // -1 without the clamp.
    const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    // SDL counts the stick's vertical axis downward and Input counts it upward.
    if (const std::optional<GamepadAxis> axis = Lookup(Axes, event.axis))
        Input::InjectGamepadAxis(*axis, axis == GamepadAxis::LeftY ? -value : value);
}

} // namespace

InputDevices::InputDevices()
{
    // Input tells fingers from the mouse, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // If this fails there are no gamepads, and the game goes on without.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Neither side of windowSize may be 0, because mouse positions are divided by it; GlWindow::Size
// gives at least 1.
void InputDevices::Translate(const SDL_Event& event, Vector2Int windowSize)
{
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL's auto-repeats arrive as further key-downs and are passed on as such.
        if (const std::optional<Key> key = Lookup(Keys, event.key.keysym.scancode))
            Input::InjectKey(*key, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT: Input::InjectText(event.text.text); break;

    case SDL_MOUSEMOTION: MoveMouse(event.motion.x, event.motion.y, windowSize); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The position is queued ahead of the button, so the press lands where the click happened.
        // Other buttons move the pointer but press nothing.
        MoveMouse(event.button.x, event.button.y, windowSize);
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::InjectMouseButton(event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: Input::InjectMouseWheel(event.wheel.preciseY); break;

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: TranslateFinger(event.tfinger); break;

    // Here SDL's number is a device index, but on removal it is an instance id, hence the lookup
    // before closing.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        Input::InjectGamepadReset();
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const std::optional<GamepadButton> button = Lookup(Buttons, event.cbutton.button))
            Input::InjectGamepadButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION: TranslateAxis(event.caxis); break;
    }
}

void InputDevices::TranslateFinger(const SDL_TouchFingerEvent& event)
{
    // A touchpad's fingers are not places on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;

    // Empty slots never equal a real finger id, so this finds only fingers that are down.
    auto finger = std::ranges::find(m_fingers, std::optional<std::int64_t>(event.fingerId));
    TouchPhase phase = TouchPhase::Moved;
    if (finger == m_fingers.end())
    {
        // A move or lift without a known beginning is dropped.
        if (event.type != SDL_FINGERDOWN)
            return;
        // The first free slot is used again: with fingers 0 and 1 down, lifting 0 lets the next
        // finger be 0 while the other stays 1.
        finger = std::ranges::find(m_fingers, std::optional<std::int64_t>());
        // Growing the vector can invalidate the iterator, so the one that emplace returns replaces
        // it.
        if (finger == m_fingers.end())
            finger = m_fingers.emplace(finger);
        *finger = event.fingerId;
        phase = TouchPhase::Began;
    }
    else if (event.type == SDL_FINGERUP)
    {
        // The slot is emptied rather than erased, since erasing would shift the ids of later
        // fingers. The iterator stays valid for working out the id below.
        finger->reset();
        phase = TouchPhase::Ended;
    }
    // SDL gives finger positions as fractions of the window already, so no window size is needed.
    Input::InjectTouch({static_cast<int>(finger - m_fingers.begin()), ToScreen({event.x, event.y}), phase});
}

} // namespace Engine
