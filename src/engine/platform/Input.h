#pragma once

#include "engine/assets/EnumNames.h"
#include "engine/math/Vector.h"
#include "engine/runtime/System.h"

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Engine
{

enum class Key
{
    Escape,
    Tab,
    Space,
    Return,
    KeypadEnter,
    Backspace,
    Backslash,
    Less,
    Digit1,
    LeftShift,
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    E,
    K,
    F1,
};

enum class GamepadButton
{
    A,
    B,
    X,
    LeftShoulder,
    RightShoulder,
    Start,
};

/// A stick runs from -1 to 1, rightward and upward; a trigger from 0 to 1.
enum class GamepadAxis
{
    LeftX,
    LeftY,
    LeftTrigger,
    RightTrigger,
};

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    /// Taken away by the system rather than lifted.
    Canceled,
};

struct Touch
{
    /// Not negative, and the same for as long as the finger stays down.
    int FingerId = 0;
    Vector2 Position;
    TouchPhase Phase = TouchPhase::Began;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// What the player is doing, whatever delivers it: the window and scripted players both call the Inject functions.
///
/// Injected events take effect in order as the next frame begins. A control changes at most once a frame and the
/// rest waits its turn, so a tap shorter than a frame is held for one frame and released in the next.
/// Positions are in pixels of the drawn frame, from its bottom-left corner.
class Input final : public System
{
public:
    // "Down" and "Up" are true only in the frame of the change.
    static bool KeyHeld(Key key) { return Get().State(key).Held; }
    static bool KeyDown(Key key) { return Get().State(key).WentDown(); }
    static bool KeyUp(Key key) { return Get().State(key).WentUp(); }

    /// UTF-8 typed since the last frame, with '\b' for each stroke of Backspace.
    static std::string_view TypedText() { return Get().m_typed; }

    // The primary mouse button. The first finger on the screen stands in for it and moves the position too, so code
    // that asks only about the mouse works under touch.
    static bool MouseHeld() { return Get().m_primary.Held; }
    static bool MouseDown() { return Get().m_primary.WentDown(); }
    static bool MouseUp() { return Get().m_primary.WentUp(); }
    static Vector2 MousePosition() { return Get().m_primaryPosition; }
    /// Notches turned this frame, positive away from the player.
    static float MouseWheel() { return Get().m_wheel; }

    /// In the order they began. A touch that has ended is listed for that one frame.
    static std::span<const Touch> Touches() { return Get().m_touches; }
    /// The mouse itself, whatever fingers do, as a touch that lasts while its button is held. Else null.
    static const Touch* MouseAsTouch();
    /// Where the mouse itself rests; null until it first moves, and again once a finger is used.
    static const Vector2* HoverPosition() { return Get().m_hovering ? &Get().m_mouse.Position : nullptr; }

    /// "Horizontal" and "Vertical" (left stick, WASD, arrows), "XboxLT" and "XboxRT". Another name throws.
    static float GetAxis(std::string_view name);
    /// "XboxA" (also E), "XboxB", "XboxX" (also Left Shift), "XboxLB" and "XboxRB". Another name throws.
    static bool ButtonHeld(std::string_view name);
    static bool ButtonDown(std::string_view name);

    /// Pressing a key that is already held is an auto-repeat.
    static void InjectKey(Key key, bool held) { Get().m_queue.emplace_back(KeyEvent{key, held}); }
    static void InjectText(std::string_view text) { Get().m_queue.emplace_back(std::string(text)); }
    static void InjectMouseMove(Vector2 position) { Get().m_queue.emplace_back(MouseMoveEvent{position}); }
    static void InjectMouseButton(bool held) { Get().m_queue.emplace_back(MouseButtonEvent{held}); }
    static void InjectMouseWheel(float notches) { Get().m_queue.emplace_back(WheelEvent{notches}); }
    static void InjectTouch(const Touch& touch) { Get().m_queue.emplace_back(touch); }
    /// All gamepads count as one. Start is a second Escape.
    static void InjectGamepadButton(GamepadButton button, bool held);
    /// The raw value; dead zones are applied when it is read.
    static void InjectGamepadAxis(GamepadAxis axis, float value) { Get().m_queue.emplace_back(AxisEvent{axis, value}); }
    /// For a gamepad that was unplugged.
    static void InjectGamepadReset();
    /// Lets go of everything, for a window that lost the focus. Pointers are cancelled, so nothing is clicked.
    static void InjectReleaseAll() { Get().m_queue.emplace_back(ReleaseAllEvent{}); }

    void BeginFrame() override;

private:
    struct Switch
    {
        bool Held = false;
        bool Changed = false;

        bool WentDown() const { return Changed && Held; }
        bool WentUp() const { return Changed && !Held; }
        bool TrySet(bool held);
    };

    // clang-format off
    struct KeyEvent { Key Which; bool Held; };
    struct ButtonEvent { GamepadButton Which; bool Held; };
    struct AxisEvent { GamepadAxis Which; float Value; };
    struct MouseMoveEvent { Vector2 Position; };
    struct MouseButtonEvent { bool Held; };
    struct WheelEvent { float Notches; };
    struct ReleaseAllEvent {};
    // clang-format on
    using QueuedEvent = std::variant<KeyEvent, ButtonEvent, AxisEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent,
                                     ReleaseAllEvent, Touch, std::string>;

    static Input& Get() { return GetSystem<Input>(); }

    Switch& State(Key key) { return m_keys[static_cast<std::size_t>(key)]; }
    Switch& State(GamepadButton button) { return m_buttons[static_cast<std::size_t>(button)]; }
    float& State(GamepadAxis axis) { return m_axes[static_cast<std::size_t>(axis)]; }
    Vector2 Movement();

    void ForgetLastFrame();
    void FollowPrimaryPointer();

    // Each returns false when the event must wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const ButtonEvent& event);
    bool Apply(const AxisEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const ReleaseAllEvent& event);
    bool Apply(const Touch& event);
    bool Apply(const std::string& text);

    std::vector<QueuedEvent> m_queue;
    std::array<Switch, EnumValues<Key>.size()> m_keys;
    std::array<Switch, EnumValues<GamepadButton>.size()> m_buttons;
    std::array<float, EnumValues<GamepadAxis>.size()> m_axes{};
    std::string m_typed;
    std::vector<Touch> m_touches;

    Touch m_mouse{.FingerId = -1, .Position = {}, .Phase = TouchPhase::Ended};
    Switch m_mouseButton;
    float m_wheel = 0.0f;
    bool m_hovering = false;

    Switch m_primary;
    Vector2 m_primaryPosition;
};

} // namespace Engine
