/*
 * Drives the game frame by frame through injected pointer and key input. The waiting, tapping and
 * pressing methods all come down to RunFrame, which checks the log after each frame, so an error
 * surfaces in the frame that caused it. Buttons are looked up afresh for each tap, by casting a
 * ray at their middle, and no button pointer is kept across frames. Launch must come before
 * anything that runs a frame.
 */
#include "playtest/Tester.h"

#include "engine/canvas/ScreenPoints.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/pointers/EventSystem.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Screen.h"
#include "menus/frame/MenuSystem.h"
#include "presentation/flow/TransitionSystem.h"
#include "ui/layer/Binder.h"

namespace Playtest
{
namespace
{

using namespace Engine;

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // Takes unsigned char because std::tolower is undefined for negative values. Texts of
    // different length are never equal.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool GoesBy(const Button& button, std::string_view nameOrLabel)
{
    // The object's name must match exactly; only the label ignores case.
    return button.Owner().Name() == nameOrLabel ||
           std::ranges::any_of(button.Owner().GetComponentsInChildren<Text>(),
                               [&](const Text* label) { return EqualsIgnoringCase(label->GetText(), nameOrLabel); });
}

Vector2 MiddleOf(const Component& element)
{
    return ScreenRectOf(RectTransform::Of(element.Owner())).Center();
}

bool CanBeTapped(const Button& button)
{
    const auto hits = EventSystem::RaycastAll(MiddleOf(button));
    // The front hit may be a child such as the label, so its nearest Button parent is compared. A
    // button covered by something else fails here.
    return button.AcceptsInput() && Screen::SafeArea().Contains(MiddleOf(button)) && !hits.empty() &&
           hits.front()->GetComponentInParent<Button>() == &button;
}

} // namespace

Tester::Tester(const Options& options, Config::BuildType flavour) : m_options(options), m_flavour(flavour)
{
    m_host.Size = options.WindowSize;
}

void Tester::Launch()
{
    // The running game is told to quit while it still exists, and only then destroyed. The next
    // one starts with the same data folder and seed.
    if (m_game)
        m_game->GetRuntime().NotifyQuit();
    m_game.reset();
    m_game.emplace(m_host, App::GameOptions{m_flavour, {.DataFolder = m_options.DataFolder, .Seed = m_options.Seed}});
}

void Tester::RunFrame()
{
    m_game->GetRuntime().RunFrame();
    ++m_frames;
    if (GetSystem<Log>().ErrorCount() > 0)
        throw Failure(fmt::format("an error was logged in frame {}", m_frames));
}

void Tester::Wait(double seconds)
{
    // Rounds up to whole frames: at 0.02 seconds a frame, waiting 0.05 runs three.
    for (; seconds > 0.0; seconds -= m_host.FrameSeconds)
        RunFrame();
}

void Tester::WaitUntil(std::string_view what, const Condition& done, double patience,
                       const std::function<void()>& meanwhile)
{
    // The condition is tested before the patience, so one that already holds runs no frame, and
    // one met by the last frame still counts.
    for (; !done(); patience -= m_host.FrameSeconds)
    {
        if (patience <= 0.0)
        {
            // Taken before the throw, while the screen still shows what was being waited for.
            Shot("failure");
            throw Failure(fmt::format("waited in vain for {}", what));
        }
        if (meanwhile)
            meanwhile();
        RunFrame();
    }
}

void Tester::WaitFor(View::MenuContentType content)
{
    WaitUntil(EnumName(content), [&] { return IsOnTop(content); });
}

void Tester::GoBackTo(View::MenuContentType content)
{
    Press(Key::Escape);
    WaitFor(content);
}

std::vector<const Button*> Tester::ReachableButtons()
{
    std::vector<const Button*> buttons;
    for (const Transform* root : GetSystem<Scene>().Roots())
        std::ranges::copy(root->Owner().GetComponentsInChildren<Button>(), std::back_inserter(buttons));
    std::erase_if(buttons, [](const Button* button) { return !CanBeTapped(*button); });
    return buttons;
}

const Button* Tester::FindButton(std::string_view nameOrLabel)
{
    // The first match wins when several buttons share a name or label.
    for (const Button* button : ReachableButtons())
    {
        if (GoesBy(*button, nameOrLabel))
            return button;
    }
    return nullptr;
}

void Tester::TryTap(std::string_view nameOrLabel)
{
    // Does nothing if no reachable button matches.
    if (const Button* button = FindButton(nameOrLabel))
        TapAt(MiddleOf(*button));
}

void Tester::Tap(std::string_view nameOrLabel)
{
    // While the game boots there may be no event system yet, and the lookup needs one for its
    // raycasts.
    WaitUntil(fmt::format("the button \"{}\"", nameOrLabel),
              [&] { return EventSystem::Current() && FindButton(nameOrLabel); });
    TryTap(nameOrLabel);
}

void Tester::Tap(const RectTransform& target)
{
    TapAt(MiddleOf(target));
}

void Tester::TapAt(Vector2 point)
{
    // The pointer is moved first so that the press lands on the point. Press and release each get
    // a frame of their own, or the game could miss the click.
    Input::InjectMouseMove(point);
    for (const bool held : {true, false})
    {
        Input::InjectMouseButton(held);
        RunFrame();
    }
}

void Tester::Press(Key key)
{
    for (const bool held : {true, false})
    {
        Input::InjectKey(key, held);
        RunFrame();
    }
}

void Tester::Shot(const std::string& name)
{
    // The folder is tested first, so no name is recorded when pictures are off.
    if (m_options.ShotFolder.empty() || !m_shots.insert(name).second)
        return;
    std::filesystem::create_directories(m_options.ShotFolder);
    // The set already holds the new name, so numbering starts at 01.
    const std::filesystem::path file = m_options.ShotFolder / fmt::format("{:02}-{}.png", m_shots.size(), name);
    if (!Graphics::CaptureScreenshot(file))
        throw Failure("could not write " + file.string());
}

void Tester::Look(const std::string& name)
{
    Wait(0.7);
    Shot(name);
}

bool IsAtRest()
{
    using namespace View;
    // The null checks come first because both systems may be missing until the game has booted.
    return Binder::MenuSystem && Binder::TransitionSystem && !Binder::MenuSystem->InTransition() &&
           !Binder::TransitionSystem->InTransition();
}

bool IsOnTop(View::MenuContentType content)
{
    // During a transition nothing counts as on top, so WaitFor returns only once the menus have
    // settled.
    return IsAtRest() && View::Binder::MenuSystem->GetTopmostActiveMenuContentType() == content;
}

bool IsOnTop(View::MenuType menu)
{
    return IsAtRest() && View::Binder::MenuSystem->GetTopmostActiveMenuType() == menu;
}

} // namespace Playtest
