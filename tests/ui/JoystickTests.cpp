/*
 * Presses and drags a floating joystick with the mouse and compares its direction, knob and base
 * with worked positions. The fixture spawns the stick and counts gameplay input events, and each
 * test then changes options on that stick before or during a pull. Offsets are in screen pixels,
 * which equal canvas units except in the test that scales the canvas.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/render/Camera.h"
#include "support/ToolkitTest.h"
#include "ui/input/CustomFloatingJoystick.h"

namespace View
{
namespace
{

/// A stick that covers the screen, with a base of radius 100 resting at (200, 200).
class JoystickTest : public ToolkitTest
{
protected:
    // The stick already exists here, because member initialisers run before the constructor body.
    JoystickTest()
    {
        Binder::EventBus->OnPlayerGameplayInput.Add(this, [this] { ++m_events; });
        RunFrames();
    }

    // Presses at a fixed point and then moves by the offset. If the button is still down from an
    // earlier pull, the first call merely brings the finger back to the middle.
    void Pull(Vector2 by)
    {
        HoldMouse(Pressed);
        HoldMouse(Pressed + by);
    }

    static constexpr Vector2 Pressed{600.0f, 300.0f};

    // The base is anchored to the lower left corner, so its anchored position can be compared
    // directly with a screen point.
    CustomFloatingJoystick& m_stick = Spawn<CustomFloatingJoystick>(R"({
        "Image": {}, "CustomFloatingJoystick": {"Background": "Base", "Knob": "Base/Knob", "DeadZone": -0.2},
        "Children": {"Base": {
            "Rect": {"Anchor": [0, 0, 0, 0], "Position": [200, 200], "Size": 200}, "CanvasGroup": {},
            "Children": {"Knob": {"Rect": {"Size": 50}}, "DirectionalIndicator": {"Image": {}}}}}})");
    int m_events = 0;
};

TEST_F(JoystickTest, JumpsUnderTheFingerAndGoesBackDimmed)
{
    HoldMouse(Pressed);
    EXPECT_TRUE(IsNear(m_stick.Background->AnchoredPosition(), Pressed));
    EXPECT_EQ(m_stick.BgCanvas().Alpha(), 1.0f);
    // Calls the handler directly while the finger is still down, to act as a second press.
    m_stick.OnPointerDown({.Position = {10, 10}});
    EXPECT_EQ(m_events, 2) << "twice for the press, and not for a second one";

    HoldMouse(Pressed + Vector2(50, 0));
    ReleaseMouse(Pressed + Vector2(50, 0));
    EXPECT_TRUE(IsNear(m_stick.Background->AnchoredPosition(), {200, 200}));
    EXPECT_EQ(m_stick.BgCanvas().Alpha(), 0.5f);
    EXPECT_EQ(m_stick.Direction(), Vector2(0, 0));
}

TEST_F(JoystickTest, InputHasADeadZoneAndStopsAtTheRing)
{
    // A pull of 15 on a radius of 100 is 0.15, inside the dead zone of 0.2. The knob still follows
    // the finger; only the direction is held at zero.
    Pull({15, 0});
    EXPECT_EQ(m_stick.Direction(), Vector2(0, 0));
    EXPECT_TRUE(IsNear(m_stick.Knob->AnchoredPosition(), {15, 0}));
    // Beyond the dead zone the value is not rescaled: 50 of 100 gives 0.5.
    HoldMouse(Pressed + Vector2(0, -50));
    EXPECT_TRUE(IsNear(m_stick.Direction(), {0.0f, -0.5f}));
    // The offset has length 500, so it is cut to the ring: (300, 400) / 500 = (0.6, 0.8), and the
    // knob stops at (60, 80).
    HoldMouse(Pressed + Vector2(300, 400));
    EXPECT_TRUE(IsNear(m_stick.Direction(), {0.6f, 0.8f}));
    EXPECT_TRUE(IsNear(m_stick.Knob->AnchoredPosition(), {60, 80}));
    EXPECT_TRUE(IsNear(m_stick.Background->AnchoredPosition(), Pressed));

    m_stick.AxisOptions = AxisOptions::Horizontal;
    HoldMouse(Pressed + Vector2(0, 90));
    EXPECT_TRUE(IsNear(m_stick.Direction(), {0, 0}));
}

TEST_F(JoystickTest, SnapsToEightDirections)
{
    m_stick.SnapX = m_stick.SnapY = true;
    // Angles run clockwise from up, so the sine gives x and the cosine y. Diagonals come out as
    // (1, 1), not as a vector of unit length.
    const std::pair<float, Vector2> cases[] = {{10, {0, 1}},   {30, {1, 1}},   {80, {1, 0}},
                                               {120, {1, -1}}, {170, {0, -1}}, {-60, {-1, 1}}};
    for (const auto& [degreesFromUp, expected] : cases)
    {
        Pull(80.0f * Vector2(std::sin(degreesFromUp * Engine::Deg2Rad), std::cos(degreesFromUp * Engine::Deg2Rad)));
        EXPECT_EQ(m_stick.Direction(), expected) << degreesFromUp;
    }
}

TEST_F(JoystickTest, DragsItsBaseAlongOnAScaledCanvasBeforeACamera)
{
    // The screen is 1280 wide, so this reference halves the scale and the radius of 100 units
    // covers 50 pixels. A pull of 25 pixels therefore reads 0.5.
    m_canvas.AddComponent<Engine::CanvasScaler>().SetReferenceResolution({2560, 1440});
    m_canvas.RequireComponent<Engine::Canvas>().SetWorldCamera(
        &Engine::CreateObject("Eye").AddComponent<Engine::Camera>());
    m_stick.DragAlong = true;
    RunFrames();

    Pull({25, 0});
    EXPECT_TRUE(IsNear(m_stick.Direction(), {0.5f, 0.0f}));
    // 150 pixels is 100 beyond the ring, and the base moves by just that excess.
    HoldMouse(Pressed + Vector2(150, 0));
    EXPECT_TRUE(IsNear(Engine::ScreenRectOf(*m_stick.Background).Center(), Pressed + Vector2(100, 0), 0.1f));
}

TEST_F(JoystickTest, ACancelledOrHiddenStickLetsGoWhileTheFingerStaysDown)
{
    Pull({80, 0});
    m_stick.CancelInput();
    // The finger never left the screen, so moving it must not revive the cancelled pull. A new
    // pull needs a release first.
    HoldMouse(Pressed + Vector2(90, 0));
    EXPECT_EQ(m_stick.Direction(), Vector2(0, 0));
    ReleaseMouse(Pressed);

    Pull({80, 0});
    m_stick.Owner().SetActive(false);
    // No frame runs in between, so hiding the stick has to reset it immediately.
    EXPECT_EQ(m_stick.Direction(), Vector2(0, 0));
    EXPECT_FALSE(m_stick.PointerHeldDown());
}

} // namespace
} // namespace View
