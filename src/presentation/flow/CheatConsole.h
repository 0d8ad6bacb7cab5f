#pragma once

#include "core/time/Timer.h"
#include "ui/Prelude.h"

namespace Engine
{
class TextField;
}

namespace View
{

/// The editor's one-line console. Backslash, less-than or 1 opens it; Return runs the line and closes it, and while
/// it is closed runs the last line again.
class CheatConsole final : public Component
{
public:
    static constexpr std::string_view TemplatePath = "Prefabs/Ui/CheatConsole";

    bool IsVisible() const { return m_panel->IsActiveSelf(); }
    void SetVisible(bool visible);

    /// What stands in the field.
    const std::string& LastConsoleCommand() const;
    /// An id in any letter case and its arguments, with single spaces. What is wrong with a line is shown and logged.
    void ProcessCommand(std::string_view command);

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void OnSubmitted(const std::string& line);
    void Complain(const std::string& problem);

    Handle<SceneObject> m_panel;
    Handle<Engine::TextField> m_field;
    Handle<Engine::Text> m_message;
    App::Timer m_messageTimer;
    std::int64_t m_submittedInFrame = -1;
};

} // namespace View
