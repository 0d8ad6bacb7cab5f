#pragma once

#include "engine/canvas/text/Text.h"
#include "engine/scene/Event.h"

namespace Engine
{

/// A one-line text that is typed into while it has the focus, with a caret at its end. It reads the keyboard itself,
/// so it also works while the event system is off.
class TextField final : public Text
{
public:
    TextField();

    /// Return or the keypad's Enter was pressed; the field has just lost the focus.
    Event<const std::string&> Submitted;

    bool HasFocus() const { return m_focusedInFrame.has_value(); }
    /// What was typed in this frame is ignored, since that is the key that opened the field.
    void Focus();
    void Unfocus() { m_focusedInFrame.reset(); }

    const Texture* BuildMesh(UiMesh& mesh, const Placement& placement) override;
    void Update() override;

private:
    void OnDisable() override { Unfocus(); }
    void Type(std::string_view typed);

    std::optional<std::int64_t> m_focusedInFrame;
};

} // namespace Engine
