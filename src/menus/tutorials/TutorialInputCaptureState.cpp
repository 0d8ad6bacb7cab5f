/*
 * Merges a full block and a capture of one element into a single requirement on the input system,
 * and delivers pointer events itself while a capture lasts. TutorialSystem calls ForwardPointer on
 * each update, and scripts poll IsCaptureClicked, which stays set until SetCapture is next called.
 */
#include "menus/tutorials/TutorialInputCaptureState.h"

#include "engine/canvas/ScreenPoints.h"
#include "engine/canvas/pointers/PointerEvent.h"
#include "engine/platform/Input.h"
#include "ui/layer/Binder.h"

namespace View
{

void TutorialInputCaptureState::SetBlocking(bool blocking)
{
    m_isBlocking = blocking;
    RefreshInputRequirement();
}

void TutorialInputCaptureState::SetCapture(RectTransform* element)
{
    m_captureRectTm = element;
    m_isCaptureClicked = false;
    RefreshInputRequirement();
}

void TutorialInputCaptureState::Clear()
{
    m_isBlocking = false;
    // Refreshes the requirement as well, so the block must already be off here for both to be
    // lifted at once.
    SetCapture(nullptr);
}

void TutorialInputCaptureState::RefreshInputRequirement() const
{
    using enum InputSystem::Requirement;
    // When the game shuts down, the input system may have gone first.
    if (Binder::InputSystem)
        Binder::InputSystem->SetInputRequirement(m_layer, m_isBlocking || m_captureRectTm ? MustBeDisabled : Neutral);
}

void TutorialInputCaptureState::ForwardPointer()
{
    using namespace Engine;
    if (!m_captureRectTm)
        return;
    SceneObject* element = &m_captureRectTm->Owner();
    const PointerEvent event{.Position = Input::MousePosition()};
    const bool isInside = ScreenRectOf(*m_captureRectTm).Contains(event.Position);

    if (Input::MouseDown() && isInside)
    {
        DeliverUpward(element, &IPointerHoverHandler::OnPointerEnter, event);
        DeliverUpward(element, &IPointerPressHandler::OnPointerDown, event);
    }
    if (!Input::MouseUp())
        return;
    // Sent even when the pointer has left the element, so that a press which slid off still ends.
    DeliverUpward(element, &IPointerPressHandler::OnPointerUp, event);
    DeliverUpward(element, &IPointerHoverHandler::OnPointerExit, event);
    // The exchange returns the old flag, so a capture submits at most once. A release outside
    // leaves the flag unset, and the player can try again.
    if (isInside && !std::exchange(m_isCaptureClicked, true))
        DeliverUpward(element, &ISubmitHandler::OnSubmit, event);
}

} // namespace View
