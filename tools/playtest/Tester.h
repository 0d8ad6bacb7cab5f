#pragma once

#include "app/Game.h"
#include "engine/canvas/RectTransform.h"
#include "engine/platform/Input.h"
#include "engine/runtime/HeadlessHost.h"
#include "playtest/Scenario.h"
#include "ui/layer/MenuContentType.h"
#include "ui/layer/MenuType.h"

#include <functional>
#include <set>

namespace Engine
{
class Button;
}

namespace Playtest
{

/// Someone in front of the real game, on a virtual clock. He may look at anything, but acts only through pointer and
/// key events. Whatever goes wrong, a logged error too, throws a Failure.
class Tester
{
public:
    using Condition = std::function<bool()>;

    explicit Tester(const Options& options, Config::BuildType flavour = Config::BuildType::Release);

    /// Starts the game on the data folder, after quitting the one that runs.
    void Launch();
    Engine::HeadlessHost& Host() { return m_host; }
    int Frames() const { return m_frames; }

    void RunFrame();
    void Wait(double seconds);
    /// Calls `meanwhile` before each frame. `what` finishes the sentence "waited in vain for".
    void WaitUntil(std::string_view what, const Condition& done, double patience = 10.0,
                   const std::function<void()>& meanwhile = {});
    /// Until that content is on top, and the menus are at rest.
    void WaitFor(View::MenuContentType content);

    /// Presses Escape, and waits for that content to be on top.
    void GoBackTo(View::MenuContentType content);

    /// Those that a tap on their middle would reach.
    static std::vector<const Engine::Button*> ReachableButtons();
    /// One of them, by the name of its object or a text on it in any case; or null.
    static const Engine::Button* FindButton(std::string_view nameOrLabel);
    /// Waits for the button first.
    void Tap(std::string_view nameOrLabel);
    void TryTap(std::string_view nameOrLabel);
    void Tap(const Engine::RectTransform& target);
    void TapAt(Engine::Vector2 point);
    void Press(Engine::Key key);

    /// Saves the screen if pictures were asked for, once for each name.
    void Shot(const std::string& name);
    /// Gives what has just opened the time to come to rest, and then takes the shot.
    void Look(const std::string& name);

private:
    const Options& m_options;
    Config::BuildType m_flavour;
    Engine::HeadlessHost m_host;
    std::optional<App::Game> m_game;
    std::set<std::string> m_shots;
    int m_frames = 0;
};

/// Booted, and no transition of any kind is under way.
bool IsAtRest();
bool IsOnTop(View::MenuContentType content);
bool IsOnTop(View::MenuType menu);

/// `what` says what should be so.
inline void Expect(bool holds, std::string_view what)
{
    if (!holds)
        throw Failure("expected that " + std::string(what));
}

} // namespace Playtest
