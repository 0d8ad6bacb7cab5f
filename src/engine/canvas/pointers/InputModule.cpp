/*
 * Moves a selection among the buttons by axes and keys, and submits the selected one. Each Update
 * first drops a selection that the mouse has overtaken or that is out of reach, then asks TakeStep
 * for a due direction, and then does one thing at most: select the primary button, navigate or
 * submit. Candidates and the present selection pass the same reach test, a raycast at the button's
 * centre.
 */
#include "engine/canvas/pointers/InputModule.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/ScreenPoints.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/pointers/EventSystem.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"

namespace Engine
{
namespace
{

constexpr float PushThreshold = 0.6f;
constexpr float RepeatDelay = 0.5f;

Vector2 CenterOf(const Button& button)
{
    return ScreenRectOf(button.GetRect()).Center();
}

/// Whether a tap on its middle would press it.
bool IsWithinReach(const Button& button)
{
    if (!button.IsNavigable() || !button.AcceptsInput())
        return false;
    // The topmost hit has to lead up to this very button. A label inside it does, while a panel
    // lying over it leads to another handler or to none.
    const auto hits = EventSystem::RaycastAll(CenterOf(button));
    return !hits.empty() && FindHandler<IPointerClickHandler>(hits.front()) == &button.Owner();
}

template <typename Visit>
void ForEachButtonWithinReach(Visit&& visit)
{
    for (const Canvas* canvas : GetSystem<CanvasSystem>().Canvases())
    {
        // A nested canvas is met among the children of its root; starting from it as well would
        // visit its buttons twice.
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRoot())
            continue;
        canvas->Owner().ForEachComponentInChildren<Button>(Inactive::Skip,
                                                           [&](Button& button)
                                                           {
                                                               if (IsWithinReach(button))
                                                                   visit(button);
                                                           });
    }
}

Button* FindPrimaryButton()
{
    Button* primary = nullptr;
    ForEachButtonWithinReach(
        [&](Button& button)
        {
            if (!primary && button.IsPrimary())
                primary = &button;
        });
    return primary;
}

} // namespace

REGISTER_COMPONENT(InputModule);

Button* InputModule::Selected() const
{
    return m_selected.Get();
}

// The old button is told before the new one, so selecting the same button again leaves it
// selected. The handle is empty if the old one has been destroyed.
void InputModule::Select(Button* button)
{
    if (m_selected)
        m_selected->SetSelected(false);
    m_selected = button;
    if (button)
        button->SetSelected(true);
}

void InputModule::Update()
{
    const bool pointed = std::exchange(m_mousePosition, Input::MousePosition()) != Input::MousePosition();
    if (m_selected && (pointed || Input::MouseDown() || !IsWithinReach(*m_selected)))
        Select(nullptr);

    // Taken even while the event system is off, so that a stick held through that time does not
    // pass for a fresh push afterwards.
    const Vector2 step = TakeStep();
    if (!EventSystem::Current())
        return;
    const bool submitted =
        Input::KeyDown(Key::Return) || Input::KeyDown(Key::KeypadEnter) || Input::ButtonDown("XboxA");
    if (!submitted && IsZero(step))
        return;

    // The first press only selects: it may have been meant for the fight that has just ended.
    if (Button* primary = m_selected ? nullptr : FindPrimaryButton())
        Select(primary);
    else if (!IsZero(step))
        Navigate(step);
    else if (m_selected)
        Deliver(&m_selected->Owner(), &ISubmitHandler::OnSubmit, {});
}

Vector2 InputModule::TakeStep()
{
    const Vector2 push(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
    const bool wasPushed = std::exchange(m_pushed, Length(push) >= PushThreshold);
    m_untilRepeat -= Time::UnscaledDelta();
    // Only a fresh push starts a selection: a player who is still running must not pick what pops up.
    if (!m_pushed || (wasPushed && (!m_selected || m_untilRepeat > 0.0f)))
        return {};
    // At the default rate a held direction steps at once, again after 0.5 s, and then every 0.1 s.
    m_untilRepeat = wasPushed ? 1.0f / m_actionsPerSecond : RepeatDelay;
    return Normalized(push);
}

void InputModule::Navigate(Vector2 direction)
{
    const Vector2 from = m_selected ? CenterOf(*m_selected) : Vector2(Screen::Size()) * 0.5f;
    Button* best = m_selected.Get();
    float bestScore = 0.0f;
    ForEachButtonWithinReach(
        [&](Button& button)
        {
            // The nearest one that way; or, to begin with, the nearest to the middle of the screen.
            const Vector2 offset = CenterOf(button) - from;
            // Straight ahead, 100 pixels score 99 / 10001, about 0.0099, and 200 pixels about
            // 0.0050, so the nearer wins. The selected button gets -1 and cannot beat the starting
            // 0.
            const float ahead = m_selected ? Dot(offset, direction) - 1.0f : 1.0f;
            if (const float score = ahead / (SqrLength(offset) + 1.0f); score > bestScore)
            {
                best = &button;
                bestScore = score;
            }
        });
    Select(best);
}

} // namespace Engine
