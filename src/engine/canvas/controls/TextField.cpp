/*
 * Appends typed text while focused and draws the caret as one more character after the arranged
 * text. The frame number stored by Focus serves both as the focus flag and as the mark of the
 * frame whose input is skipped.
 */
#include "engine/canvas/controls/TextField.h"

#include "engine/platform/Input.h"
#include "engine/runtime/Time.h"

namespace Engine
{
namespace
{

constexpr float BlinkSeconds = 1.0f;

void EraseLastCharacter(std::string& text)
{
    // UTF-8 continuation bytes have the form 10xxxxxx. For a two-byte character the loop drops the
    // second byte and the code after it the first.
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (!text.empty() && continuesCharacter(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace

REGISTER_COMPONENT(TextField);

TextField::TextField()
{
    Format().Align = TextAnchor::Left;
    Format().RichText = false;
    Format().Wrap = false;
}

void TextField::Focus()
{
    m_focusedInFrame = Time::FrameCount();
}

const Texture* TextField::BuildMesh(UiMesh& mesh, const Placement& placement)
{
    const Texture* texture = Text::BuildMesh(mesh, placement);
    if (HasFocus() && Repeat(Time::UnscaledNow(), BlinkSeconds) < BlinkSeconds * 0.6f)
        AddCharacter(mesh, {{.Code = '|', .Tint = {}}, Arranged().EndPen()}, placement);
    return texture;
}

void TextField::Update()
{
    if (!HasFocus() || m_focusedInFrame == Time::FrameCount())
        return;
    if (!Input::TypedText().empty())
        Type(Input::TypedText());
    if (Input::KeyDown(Key::Return) || Input::KeyDown(Key::KeypadEnter))
    {
        // The focus goes first, so a handler of Submitted can call Focus again and keep it.
        Unfocus();
        Submitted.Raise(GetText());
    }
}

void TextField::Type(std::string_view typed)
{
    std::string text = GetText();
    for (const char byte : typed)
    {
        if (byte == '\b')
            EraseLastCharacter(text);
        else if (static_cast<unsigned char>(byte) >= ' ')
            text += byte;
    }
    SetText(text);
}

} // namespace Engine
