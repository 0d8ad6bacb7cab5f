/*
 * Runs the engine in a real SDL window on a virtual display and checks input, resizing, drawing,
 * pausing and quitting. Mouse, keyboard and resize commands go through the display and arrive some
 * frames later, so those tests wait with Eventually. Touch, minimise and quit events are put
 * straight into SDL's queue with Post, where the next frames find them. Gamepads are virtual SDL
 * joysticks.
 */
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Input.h"
#include "engine/platform/window/WindowHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Scene.h"
#include "support/VirtualDisplay.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

namespace Engine
{
namespace
{

/// A real window of 640 by 360 in the middle of the display, showing a frame of half that size.
class Window : public testing::Test
{
protected:
    // A height of 180 in a window of 640 by 360 gives a frame of 320 by 180. Keys reach the window
    // only while it has the focus.
    Window()
    {
        Screen::SetHeight(180);
        m_display.Do("search --sync --onlyvisible --name Strandvolt windowfocus --sync");
        m_runtime.RunFrames(3);
    }

    // The log is read here because the runtime is a member and still alive in the destructor's
    // body.
    ~Window() override { EXPECT_EQ(GetSystem<Log>().ErrorCount(), 0); }

    // The condition is tested after every single frame, so a state that lasts one frame, such as
    // MouseDown, is not missed. It gives up after 600 frames.
    bool Eventually(const std::function<bool()>& condition)
    {
        for (int frame = 0; frame < 600; ++frame)
        {
            m_runtime.RunFrame();
            if (condition())
                return true;
        }
        return false;
    }

    // SDL copies the event into its queue, so the address of a parameter will do.
    static void Post(SDL_Event event) { SDL_PushEvent(&event); }

    // The order matters: the window needs the display and the runtime needs the window, and they
    // are destroyed in reverse.
    VirtualDisplay m_display;
    WindowHost m_host{{.Title = "Strandvolt", .Size = {640, 360}}};
    Runtime m_runtime{m_host};
};

TEST_F(Window, IsClickedDraggedTypedIntoAndResized)
{
    // The window begins at (320, 180) on the display. The pointer is thus 100 from its left and
    // 300 from its top, which is 60 from its bottom; halved, and with y going up, that is (50,
    // 30).
    m_display.Do("mousemove 420 480 click 1");
    ASSERT_TRUE(Eventually(Input::MouseDown));
    EXPECT_LT(Distance(Input::MousePosition(), Vector2(50, 30)), 1.0f);
    ASSERT_TRUE(Eventually(Input::MouseUp));

    m_display.Do("mousedown 1 mousemove 920 200");
    ASSERT_TRUE(
        Eventually([] { return Input::MouseHeld() && Distance(Input::MousePosition(), Vector2(300, 170)) < 1; }));
    m_display.Do("mouseup 1 keydown w key shift");
    ASSERT_TRUE(Eventually([] { return Input::ButtonDown("XboxX"); }));
    // W went down before shift, so the axis needs no wait of its own.
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
    m_display.Do("keyup w");
    ASSERT_TRUE(Eventually([] { return Input::GetAxis("Vertical") == 0.0f; }));

    m_display.Do("type 'hp 50'");
    std::string typed;
    // The text may be spread over several frames, so it is gathered piece by piece.
    EXPECT_TRUE(Eventually([&] { return (typed += Input::TypedText()).ends_with("hp 50"); })) << typed;

    // The frame keeps its height of 180 and becomes square with the window.
    m_display.Do("search --name Strandvolt windowsize 400 400");
    EXPECT_TRUE(Eventually([] { return Screen::Size() == Vector2Int(180, 180); }));
}

TEST_F(Window, ShowsTheFrameInAllOfItself)
{
    CreateObject("Camera").AddComponent<Camera>().SetBackgroundColor(Colors::Green);
    Graphics::DrawFrameToWindow(m_host.WindowSize());

    Color32 corner;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The last pixel at the top right lies outside 320 by 180, so it is green only if the frame is
    // stretched over the whole window.
    glReadPixels(639, 359, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &corner);
    EXPECT_EQ(corner.ToColor(), Colors::Green);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    EXPECT_GE(GetSystem<DeviceInfo>().Graphics.ShaderLevel, 30);
}

TEST_F(Window, GamepadsComeAndGo)
{
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    // SDL finds a joystick by its instance id only once it has been opened, so this waits for the
    // host to open the new pad.
    ASSERT_TRUE(Eventually([&] { return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)); }));
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    // SDL's stick axis points down, so its minimum is fully up, a Vertical of 1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    EXPECT_TRUE(Eventually([] { return Input::ButtonHeld("XboxA") && Input::GetAxis("Vertical") == 1.0f; }));

    // Stick and button are still held when the pad goes; both must fall back to rest.
    SDL_JoystickDetachVirtual(index);
    EXPECT_TRUE(Eventually([] { return !Input::ButtonHeld("XboxA") && Input::GetAxis("Vertical") == 0.0f; }));
}

TEST_F(Window, FingersGetSmallIdsAndMinimisingPauses)
{
    Post({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.25f, .y = 0.25f}});
    Post({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 1.0f}});
    m_runtime.RunFrame();
    ASSERT_EQ(Input::Touches().size(), 2u);
    // 0.25 * 320 is 80; SDL measures y from the top, so it becomes 0.75 * 180 = 135.
    EXPECT_EQ(Input::Touches()[0].Position, Vector2(80, 135));
    // SDL's id 7 becomes 1, the second small number.
    EXPECT_EQ(Input::Touches()[1].FingerId, 1);

    Post({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    m_runtime.RunFrame();
    EXPECT_TRUE(m_runtime.IsPaused());
    Post({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    m_runtime.RunFrame();
    EXPECT_FALSE(m_runtime.IsPaused());
}

TEST_F(Window, ClosingItIsANormalQuitEvenWhileMinimised)
{
    Post({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    // Quit arrives after the minimising, so events must still be handled while paused.
    Post({.type = SDL_QUIT});
    ASSERT_TRUE(Eventually([this] { return m_runtime.IsQuitRequested(); }));
    EXPECT_EQ(m_runtime.Run(), EXIT_SUCCESS);
}

} // namespace
} // namespace Engine
