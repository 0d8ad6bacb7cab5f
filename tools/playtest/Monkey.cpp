/*
 * Throws random input at the game and now and then disturbs its window, clock and focus. Act makes
 * at most one deed of input a call, at a rate that m_patience sets, while the disturbances have
 * odds of their own. The dice all come from the seeded m_random, and CalmDown restores size and
 * frame time from the copy of the host taken at construction.
 */
#include "playtest/Monkey.h"

#include "engine/canvas/ScreenPoints.h"
#include "engine/canvas/controls/Button.h"
#include "engine/runtime/Screen.h"

namespace Playtest
{

using namespace Engine;

Monkey::Monkey(Tester& tester, std::uint64_t seed) : m_tester(tester), m_calmHost(tester.Host()), m_random(seed) {}

void Monkey::Act()
{
    // Gives a power of two from 1 to 32: at 1 every frame has a deed, at 32 about one in 32.
    if (OnceIn(400))
        m_patience = 1 << Below(6);
    DisturbDesktop();
    if (!OnceIn(m_patience))
        return;
    switch (Below(5))
    {
    case 0: return UseMouse();
    case 1: return UseKeys();
    case 2: return UseGamepad();
    // Takes both 3 and 4, so fingers get two fifths of the deeds.
    default: return UseFinger(Below(Fingers));
    }
}

void Monkey::CalmDown()
{
    Input::InjectReleaseAll();
    Input::InjectGamepadReset();
    m_tester.Host().Size = m_calmHost.Size;
    m_tester.Host().FrameSeconds = m_calmHost.FrameSeconds;
    Runtime::Get().NotifyPause(false);
    Runtime::Get().NotifyFocus(true);
    m_tester.Wait(2.0);
}

Vector2 Monkey::AnyPoint()
{
    const std::vector<const Button*> buttons = Tester::ReachableButtons();
    if (!buttons.empty() && !OnceIn(3))
        return ScreenRectOf(RectTransform::Of(buttons[Below(buttons.size())]->Owner())).Center();
    // Drawn in a statement of its own, because the order in which arguments are evaluated is not
    // fixed and the seed must give the same point.
    const float x = Between(-0.05f, 1.05f);
    return Vector2(x, Between(-0.05f, 1.05f)) * Vector2(Screen::Size());
}

void Monkey::UseMouse()
{
    Input::InjectMouseMove(AnyPoint());
    Input::InjectMouseButton(true);
    // One time in four the button stays down, and later moves become drags.
    if (!OnceIn(4))
        Input::InjectMouseButton(false);
    if (OnceIn(8))
        Input::InjectMouseWheel(Between(-5.0f, 5.0f));
}

void Monkey::UseFinger(int finger)
{
    bool& isDown = m_fingerIsDown.at(finger);
    const Vector2 point = AnyPoint();
    Input::InjectTouch({finger, point, isDown ? TouchPhase::Moved : TouchPhase::Began});
    // Half the time the finger stays down, and its next turn continues the gesture with a move.
    isDown = OnceIn(2);
    if (!isDown)
        Input::InjectTouch({finger, point, OnceIn(10) ? TouchPhase::Canceled : TouchPhase::Ended});
}

void Monkey::UseKeys()
{
    const Key key = AnyOf<Key>();
    Input::InjectKey(key, !Input::KeyHeld(key));
}

void Monkey::UseGamepad()
{
    const auto axis = AnyOf<GamepadAxis>();
    Input::InjectGamepadAxis(axis, OnceIn(3) ? 0.0f : Between(-1.0f, 1.0f));
    const auto button = AnyOf<GamepadButton>();
    if (button != GamepadButton::Start || OnceIn(4))
        Input::InjectGamepadButton(button, OnceIn(2));
}

void Monkey::DisturbDesktop()
{
    HeadlessHost& host = m_tester.Host();
    host.FrameSeconds = OnceIn(300) ? Between(0.0f, 3.0f) : m_calmHost.FrameSeconds;
    if (OnceIn(2000))
        host.Size = {200 + Below(2400), 200 + Below(1200)};
    if (OnceIn(1500))
        host.WallSeconds += Between(-1.0f, 3.0f) * 24 * 3600.0;

    Runtime& runtime = Runtime::Get();
    // Being away ends after about five frames, while being here lasts about a thousand.
    if (OnceIn(runtime.IsPaused() ? 5 : 1000))
    {
        const bool away = !runtime.IsPaused();
        Input::InjectReleaseAll();
        // Must match the release above, or the next touch would begin with a move.
        m_fingerIsDown = {};
        runtime.NotifyFocus(!away);
        runtime.NotifyPause(away);
    }
}

} // namespace Playtest
