/*
 * Ends the current room, if there is one, and loads an empty scene. On the way to the main menu it
 * also covers the screen first, closes the menus and, once the scene is empty, brings up the menu
 * before fading back in. Otherwise the caller looks after the screen and the menus.
 */
#include "presentation/flow/EndGameplayTransition.h"

#include "gameplay/room/ActiveGameplay.h"
#include "gameplay/room/RoomAssembly.h"
#include "menus/frame/MenuSystem.h"
#include "menus/hud/GameplayHud.h"
#include "menus/rewards/ResourceHud.h"
#include "menus/tutorials/TutorialSystem.h"
#include "presentation/effects/EffectSystem.h"
#include "presentation/flow/ScreenFades.h"
#include "presentation/views/GameplayView.h"
#include "ui/layer/Binder.h"

namespace View::EndGameplayTransition
{
namespace
{

void TearDown(GameLogic::ActiveGameplay& room)
{
    // The hero's state has to be taken, and the HUD and the view cleaned up, while the room still
    // exists, so ReleaseRoom comes after all three.
    GameLogic::RoomAssembly::KeepHeroForNextRoom(room);
    Binder::GameplayHud->Cleanup();
    Binder::GameplayView->Cleanup();
    GameLogic::RoomAssembly::ReleaseRoom();
    Binder::EffectSystem->StopAllEffects();
}

} // namespace

Routine ExecuteRoutine(bool returnToMainMenu)
{
    Binder::TutorialSystem->ResetAll();
    if (returnToMainMenu)
    {
        co_yield ScreenFades::ToBlack();
        // No frame may pass between this and the room's end, or a menu could open in it.
        if (const RoutineHandle closing = Binder::MenuSystem->InstantCloseAllMenus())
            co_yield closing;
    }

    if (GameLogic::ActiveGameplay* room = GameLogic::FindActiveGameplay())
        TearDown(*room);
    co_yield Engine::GetSystem<Engine::Scene>().LoadEmptyAsync();

    if (returnToMainMenu)
    {
        Binder::ResourceHud->Show();
        Binder::MenuSystem->WaitAndTransitionToNewMenu(MenuType::FullscreenMenu, MenuContentType::MainMenuContent);
        co_yield ScreenFades::FromBlack();
    }
}

} // namespace View::EndGameplayTransition
