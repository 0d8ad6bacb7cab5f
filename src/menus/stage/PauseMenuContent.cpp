/*
 * Freezes the simulation when the menu is shown and lets it run again on cleanup, unless the
 * player has given the stage up. The back key is listened to from OnPreShow to OnCleanup and asks
 * the same question as the quit button; Quit runs when that question is answered with OK. Quit
 * sets m_exitRequested before it closes the menus, because OnCleanup reads the flag to decide
 * whether the simulation may go on.
 */
#include "menus/stage/PauseMenuContent.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/text/Text.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameplaySystem.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/MenuClicks.h"
#include "menus/frame/MenuSystem.h"
#include "menus/popups/ConfirmationPopupContent.h"
#include "presentation/flow/TransitionSystem.h"
#include "ui/layer/Binder.h"
#include "ui/layer/EventBus.h"

#include <fmt/format.h>

namespace View
{

REGISTER_COMPONENT(PauseMenuContent);

void PauseMenuContent::Describe(Fields& fields)
{
    fields("Text", Text);
    fields("QuitButton", QuitButton);
    fields.Handler("OnContinueButtonClick", &PauseMenuContent::OnContinueButtonClick);
    fields.Handler("OnPowerupListClicked", &PauseMenuContent::OnPowerupListClicked);
    fields.Handler("OnQuitButtonClick", &PauseMenuContent::OnQuitButtonClick);
}

void PauseMenuContent::OnPreShow(const std::any&)
{
    Binder::EventBus->OnNavigateBack.Add(this, &PauseMenuContent::OnNavigateBack);
    m_exitRequested = false;
    QuitButton->SetActive(!GameLogic::EditorDebugParameters());
    Reconstruct();
}

void PauseMenuContent::Reconstruct()
{
    // There may be no room, and the text is then empty. In round 3 of 10 it reads "<episode name>
    // - Wave 3/10".
    const GameLogic::ActiveGameplay* room = GameLogic::FindActiveGameplay();
    Text->SetText(
        room ? fmt::format("{} - Wave {}/{}", room->EpisodeTemplate().Name, room->RoundNumber(), room->RoundCount())
             : "");
}

Routine PauseMenuContent::OnShow(std::any)
{
    GameLogic::Binder::GameplaySystem->IsPaused = true;
    co_return;
}

void PauseMenuContent::OnCleanup()
{
    Binder::EventBus->OnNavigateBack.RemoveAll(this);
    if (!m_exitRequested)
        GameLogic::Binder::GameplaySystem->IsPaused = false;
}

void PauseMenuContent::OnContinueButtonClick()
{
    TryClosePopup();
}

void PauseMenuContent::OnPowerupListClicked()
{
    TryOpenPopup(MenuContentType::PowerupListPopupContent);
}

void PauseMenuContent::OnQuitButtonClick()
{
    // A press during either kind of transition is dropped, so that no second menu change starts on
    // top of one still under way.
    if (Binder::MenuSystem->InTransition() || Binder::TransitionSystem->InTransition())
        return;
    // The callback holds a bare `this`, so this content must outlive the popup.
    const ConfirmationPopupContent::InputParameters question{.TitleText = "Quit",
                                                             .DescriptionText =
                                                                 "Are you sure you want to end the stage?",
                                                             .LeftButtonText = "OK",
                                                             .RightButtonText = "Cancel",
                                                             .LeftButtonCallback = [this] { Quit(); }};
    Binder::MenuSystem->TransitionToMenu(MenuType::PopupMenu, MenuContentType::ConfirmationPopupContent, question);
}

void PauseMenuContent::OnNavigateBack()
{
    // While a popup lies over this menu the topmost type differs, so the back key does not ask the
    // question a second time.
    if (Binder::MenuSystem->GetTopmostActiveMenuContentType() == ContentType())
        OnQuitButtonClick();
}

void PauseMenuContent::Quit()
{
    // After a victory there is nothing to end, and the hero must be able to walk on to the portal.
    GameLogic::ActiveGameplay* room = GameLogic::FindActiveGameplay();
    // Without a room the flag stays false too, and OnCleanup then lets the simulation run on.
    m_exitRequested = room && !room->IsOver();
    Binder::MenuSystem->InstantCloseAllMenus();
    if (m_exitRequested)
        room->TriggerEnd(false, true);
}

} // namespace View
