/*
 * Checks how injected input is spread over frames. Events are queued between frames, and RunFrames
 * lets the queries see them; when a press and its release arrive together, they appear on
 * successive frames so that neither is lost.
 */
#include "engine/platform/Input.h"
#include "support/EngineTest.h"

namespace Engine
{
namespace
{

using PlayerInput = EngineTest;

TEST_F(PlayerInput, TapsShorterThanAFrameAreEachSeen)
{
    for (const bool held : {true, false, true, false})
        Input::InjectKey(Key::LeftShift, held);

    std::string seen;
    for (int frame = 0; frame < 5; ++frame)
    {
        RunFrames();
        // LeftShift is bound to the button "XboxX", so one key is watched under both names: v for
        // a press, ^ for a release.
        seen += Input::ButtonDown("XboxX") ? 'v' : Input::KeyUp(Key::LeftShift) ? '^' : '.';
    }
    EXPECT_EQ(seen, "v^v^.");
}

TEST_F(PlayerInput, APressIsSeenWhereItHappened)
{
    Input::InjectMouseMove({1, 1});
    Input::InjectMouseButton(true);
    Input::InjectMouseMove({9, 9});
    Input::InjectMouseButton(false);

    RunFrames();
    EXPECT_TRUE(Input::MouseDown());
    // The mouse had moved on to (9, 9) before the frame ran, but the click has to report the place
    // of its press.
    EXPECT_EQ(Input::MousePosition(), Vector2(1, 1));
    RunFrames();
    EXPECT_TRUE(Input::MouseUp());
    EXPECT_EQ(Input::MousePosition(), Vector2(9, 9));
}

TEST_F(PlayerInput, TheFirstFingerStandsInForTheMouse)
{
    Input::InjectTouch({7, {3, 4}, TouchPhase::Began});
    Input::InjectTouch({7, {5, 6}, TouchPhase::Ended});

    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_TRUE(Input::MouseDown());
    // A real touch is present, so the mouse is not offered as a second one.
    EXPECT_EQ(Input::MouseAsTouch(), nullptr);
    RunFrames();
    EXPECT_EQ(Input::Touches().front().Phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::MouseUp());
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
    // The position stays where the finger was lifted.
    EXPECT_EQ(Input::MousePosition(), Vector2(5, 6));
}

TEST_F(PlayerInput, AxesTakeKeysOverTheStickAndIgnoreItsDrift)
{
    const auto movementAfterFrame = [this]
    {
        RunFrames();
        return Vector2(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
    };
    // 0.15 is small enough to count as drift and reads as zero.
    Input::InjectGamepadAxis(GamepadAxis::LeftX, 0.15f);
    EXPECT_EQ(movementAfterFrame(), Vector2(0, 0));
    Input::InjectGamepadAxis(GamepadAxis::LeftX, 1.0f);
    EXPECT_EQ(movementAfterFrame(), Vector2(1, 0));
    Input::InjectKey(Key::A, true);
    Input::InjectKey(Key::Up, true);
    // A pulls left against a stick held fully right, and the key wins.
    EXPECT_EQ(movementAfterFrame(), Vector2(-1, 1));
    Input::InjectReleaseAll();
    // The stick was never moved back, so the release must clear it along with the keys.
    EXPECT_EQ(movementAfterFrame(), Vector2(0, 0));

    EXPECT_THROW(Input::GetAxis("Horizontl"), std::invalid_argument);
}

} // namespace
} // namespace Engine
