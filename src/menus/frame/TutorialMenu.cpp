/*
 * Shows one tutorial step, with a prompt, an optional hand and a background that is dimmed only
 * for a modal step. PreShowRoutine fills in the step and remembers whether it is modal, because
 * ShowRoutine ignores its own parameter and reads m_isModal.
 */
#include "menus/frame/TutorialMenu.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "menus/frame/MenuOverlay.h"
#include "menus/tutorials/TutorialHand.h"

namespace View
{

REGISTER_COMPONENT(TutorialMenu);

void TutorialMenu::Describe(Fields& fields)
{
    fields("BackgroundOverlay", BackgroundOverlay);
    fields("Title", Title);
    fields("Prompt", Prompt);
    fields("T002", T002);
    fields("TutorialHand", TutorialHand);
    fields.Handler("OnBackgroundOverlayClicked", &TutorialMenu::OnBackgroundOverlayClicked);
}

void TutorialMenu::OnAwake()
{
    BackgroundOverlay->SetTransparent(true);
    TutorialHand->Hide();
}

Routine TutorialMenu::PreShowRoutine(MenuContentType, std::any parameter)
{
    // Refers into the routine's own parameter; the cast throws if that holds another type.
    const auto& step = std::any_cast<const InputParameters&>(parameter);
    m_isModal = step.IsModal;
    Title->SetText(step.Title);
    Prompt->SetText(step.Prompt);
    T002->SetActive(step.TutorialId == "T002");
    if (step.TutorialHandTarget)
        TutorialHand->Show(step.TutorialHandTarget->GetTransform().Position(), step.TutorialHandMoveAlongCircle,
                           step.TutorialHandAlwaysPressed);
    else
        TutorialHand->Hide();
    co_return;
}

Routine TutorialMenu::ShowRoutine(MenuContentType, std::any)
{
    // Only a modal step lets the background catch taps; otherwise they pass through to the game.
    BackgroundOverlay->Image->SetRaycastTarget(m_isModal);
    BackgroundOverlay->AlwaysKeepImageEnabled = m_isModal;
    // A step that isn't modal fades to alpha 0, so the screen stays clear.
    BackgroundOverlay->FadeToBlack(BgAnimationDuration, m_isModal ? BgAlpha : 0.0f);
    while (BackgroundOverlay->IsAnimating())
        co_yield NextFrame{};
}

Routine TutorialMenu::HideRoutine(bool instant)
{
    TutorialHand->Hide();
    // An instant hide takes the same path with a duration of 0.
    BackgroundOverlay->FadeToTransparent(instant ? 0.0f : CloseDuration);
    while (BackgroundOverlay->IsAnimating())
        co_yield NextFrame{};
}

} // namespace View
