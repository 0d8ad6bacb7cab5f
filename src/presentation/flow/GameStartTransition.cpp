/*
 * Decides where the game goes after booting. A finished training leads to the main menu;
 * otherwise, or when editor debug parameters are present, a gameplay transition is queued.
 */
#include "presentation/flow/GameStartTransition.h"

#include "campaign/GameState.h"
#include "campaign/profile/Player.h"
#include "campaign/stage/CmdEnterStage.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/MenuSystem.h"
#include "menus/rewards/ResourceHud.h"
#include "presentation/flow/ScreenFades.h"
#include "presentation/flow/StartGameplayTransition.h"
#include "ui/layer/Binder.h"

namespace View::GameStartTransition
{

Routine ExecuteRoutine()
{
    Binder::ResourceHud->ResetCounters();
    const bool recording = GameLogic::EditorDebugParameters() != nullptr;
    if (!recording && GameLogic::LoadedPlayer().Tutorials.HasCompletedTraining())
    {
        Binder::ResourceHud->Show();
        // The menu is in place before the splash starts to fade.
        co_yield Binder::MenuSystem->TransitionToMenu(MenuType::FullscreenMenu, MenuContentType::MainMenuContent);
        co_yield ScreenFades::FromSplash();
        co_return;
    }

    if (!recording)
        GameLogic::CmdEnterStage::Execute(1, 1, false);
    // The splash is left standing here: the second argument marks a boot, so the queued routine
    // fades it once the room is built.
    Binder::TransitionSystem->EnqueueTransition(StartGameplayTransition::Id,
                                                StartGameplayTransition::ExecuteRoutine({}, true, true));
}

} // namespace View::GameStartTransition
