/*
 * Turns a typed line into a cheat command and runs it. Update opens the panel by key, the field's
 * Submitted event hands the line to OnSubmitted, and ProcessCommand looks up the first word and
 * executes the command created from the rest. The field also serves as the memory of the last
 * line, which Return repeats while the panel is closed. An unknown id or an exception ends in
 * Complain.
 */
#include "presentation/flow/CheatConsole.h"

#include "campaign/cheats/CommandProcessor.h"
#include "campaign/cheats/ConsoleCommands.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/pointers/InputModule.h"
#include "engine/platform/Input.h"
#include "gameplay/layer/Binder.h"
#include "ui/layer/Binder.h"
#include "ui/layer/InputSystem.h"

#include <fmt/format.h>
#include <ranges>

namespace View
{

using Engine::Input;
using Engine::Key;

namespace
{

// An empty line gives no words at all, but two spaces in a row give an empty word between them: "a
// 5" becomes "a", "" and "5".
std::vector<std::string> SplitAtSpaces(std::string_view line)
{
    std::vector<std::string> words;
    for (const auto word : std::views::split(line, ' '))
        words.emplace_back(word.begin(), word.end());
    return words;
}

// Each id brings its own leading space, so the list can follow "Try:" directly.
std::string KnownIds()
{
    std::string ids;
    for (const GameLogic::ConsoleCommandAttribute& command : GameLogic::ConsoleCommands())
        ids += fmt::format(" {}", command.CommandId);
    return ids;
}

} // namespace

REGISTER_COMPONENT(CheatConsole);

void CheatConsole::Describe(Fields& fields)
{
    fields("Panel", m_panel);
    fields("Field", m_field);
    fields("Message", m_message);
}

void CheatConsole::Awake()
{
    m_field->Submitted.Add(this, &CheatConsole::OnSubmitted);
    SetVisible(false);
}

void CheatConsole::Update()
{
    // Unscaled time lets the message run out even while game time stands still.
    if (m_messageTimer.Tick(Engine::Time::UnscaledDelta()))
        m_message->SetText("");

    // While it is open the keys are the field's, down to the Return that closes it.
    if (IsVisible() || m_submittedInFrame == Engine::Time::FrameCount())
        return;
    if (Input::KeyDown(Key::Backslash) || Input::KeyDown(Key::Less) || Input::KeyDown(Key::Digit1))
        SetVisible(true);
    else if (Input::KeyDown(Key::Return))
        ProcessCommand(LastConsoleCommand());
}

// The letters of a line and the Return that runs it must not also pick and press a button of the menu behind.
void CheatConsole::LateUpdate()
{
    if (IsVisible() || (Input::KeyDown(Key::Return) && !LastConsoleCommand().empty()))
        Binder::InputSystem->InputModule().Select(nullptr);
}

void CheatConsole::SetVisible(bool visible)
{
    m_panel->SetActive(visible);
    if (visible)
        m_field->Focus();
}

const std::string& CheatConsole::LastConsoleCommand() const
{
    return m_field->GetText();
}

void CheatConsole::OnSubmitted(const std::string& line)
{
    // Return still counts as pressed in this frame although the panel is now hidden. The stamp
    // keeps Update from running the same line a second time.
    m_submittedInFrame = Engine::Time::FrameCount();
    SetVisible(false);
    ProcessCommand(line);
}

void CheatConsole::ProcessCommand(std::string_view command)
{
    const std::vector<std::string> words = SplitAtSpaces(command);
    // This is the case when Return is pressed before anything was typed.
    if (words.empty())
        return;
    const GameLogic::ConsoleCommandAttribute* known = GameLogic::FindConsoleCommand(words.front());
    if (!known)
        return Complain(fmt::format("There is no command \"{}\". Try:{}", words.front(), KnownIds()));

    try
    {
        // The arguments are a view into words, which outlives the call. Creating and executing
        // share the try block, so bad arguments and a failing command are reported alike.
        GameLogic::Binder::CommandProcessor->Execute(known->Create(std::span(words).subspan(1)));
    }
    catch (const std::exception& problem)
    {
        Complain(fmt::format("{}: {}", known->CommandId, problem.what()));
    }
}

void CheatConsole::Complain(const std::string& problem)
{
    constexpr float ShownSeconds = 4.0f;
    Binder::Log->Warning(problem);
    m_message->SetText(problem);
    m_messageTimer.Reset(ShownSeconds);
}

} // namespace View
