/*
 * Replaces whatever is on screen with a freshly built room. ExecuteRoutine clears the old room
 * away, optionally forgets the hero data, and has a RoomAssembly build the arena, the simulation
 * and the path grid; then the hero comes in, the room starts and the screen fades in. The two
 * enqueue functions differ in whether that data survives. The steps depend on each other and must
 * keep their order.
 */
#include "presentation/flow/StartGameplayTransition.h"

#include "campaign/arena/Environment.h"
#include "content/visuals/ConfigMoods.h"
#include "core/layers/Binder.h"
#include "core/settings/RuntimeTweakables.h"
#include "engine/render/renderers/StaticBatch.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/MenuSystem.h"
#include "menus/hud/GameplayHud.h"
#include "menus/rewards/ResourceHud.h"
#include "menus/tutorials/TutorialSystem.h"
#include "presentation/camera/GameplayCamera.h"
#include "presentation/flow/EndGameplayTransition.h"
#include "presentation/flow/GameplayController.h"
#include "presentation/flow/ScreenFades.h"
#include "presentation/views/GameplayView.h"
#include "ui/layer/Binder.h"

namespace View::StartGameplayTransition
{
namespace
{

using GameLogic::ActiveGameplay;
using GameLogic::RoomAssembly;

// Copies the mood into the shared tweakables, where the values stay until another room's mood
// replaces them. A light setting tuned by hand is therefore lost with the next room.
void ApplyMood(GameLogic::MoodType type)
{
    const MoodTemplate& mood = Config::ConfigMoods::MoodTemplates().Get(type);
    App::RuntimeTweakables& lights = *App::Binder::RuntimeTweakables;
    lights.AmbientLightColor = mood.AmbientLightColor;
    lights.DirectionaLightIntensity = mood.DirectionaLightIntensity;
    lights.DirectionalLightColor = mood.DirectionalLightColor;
    lights.DirectionalLightOrientation = mood.DirectionalLightOrientation;
    lights.HeroLightOffset = mood.HeroLightOffset;
    lights.HeroLightColor = mood.HeroLightColor;
    lights.HeroLightIntensity = mood.HeroLightIntensity;
    lights.HeroLightRange = mood.HeroLightRange;
    lights.VerticalFogColor = mood.VerticalFogColor;
    lights.VerticalFogRamp = mood.VerticalFogRamp;
}

Routine ClearTheStage(bool isGameBootup)
{
    Binder::TutorialSystem->ResetAll();
    // At boot the splash still covers the screen, so there is nothing to fade.
    if (!isGameBootup)
    {
        co_yield ScreenFades::ToBlack();
        // An empty handle would wait a frame, in which a menu could open over the room that is about to go.
        if (const RoutineHandle closing = Binder::MenuSystem->WaitAndCloseAllMenus())
            co_yield closing;
    }
    // False leaves out the fades and the main menu, as the new room follows directly under the
    // same cover.
    if (GameLogic::FindActiveGameplay())
        co_yield EndGameplayTransition::ExecuteRoutine(false);
    co_yield Engine::GetSystem<Engine::Scene>().LoadEmptyAsync();
}

ActiveGameplay& BuildRoom(RoomAssembly& assembly)
{
    ApplyMood(assembly.Episode().Mood);
    ActiveGameplay& room = assembly.CreateSimulation(assembly.BuildArena());
    Binder::GameplayView->Initialize(room);
    // Get-or-add lets a controller from an earlier room be reused. It gets its room here, before
    // the assembly starts and state changes can reach it.
    Binder::GameplayView->Owner().GetOrAddComponent<GameplayController>().Initialize(room);
    assembly.CreatePathGrid();
    return room;
}

void BringInHero(const RoomAssembly& assembly, ActiveGameplay& room)
{
    // The hero must exist before the camera can be given the view that belongs to it.
    const GameLogic::Character& hero = assembly.SpawnHero();
    Binder::GameplayHud->Reset(room);
    Binder::ResourceHud->Hide();
    Binder::GameplayView->GameplayCamera->SetFollowTarget(Binder::GameplayView->GetCharacterView(&hero), true);
    assembly.ActivateDebugPowerups();
}

} // namespace

Routine ExecuteRoutine(GameLogic::RoomRequest request, bool isGameBootup, bool clearPersistentData)
{
    co_yield ClearTheStage(isGameBootup);
    // Has to follow the clearing, because ending the old room stores its hero's state, which a new
    // run must not inherit.
    if (clearPersistentData)
        ActiveGameplay::PersistentData() = {};

    // Lives in the routine across the yield below, as the later steps go on using it.
    RoomAssembly assembly(request, *Binder::EngineRandom);
    ActiveGameplay& room = BuildRoom(assembly);
    // One fixed step passes between building the arena and scanning it for paths.
    co_yield NextFixedStep{};

    assembly.ScanPathGrid();
    Engine::StaticBatch::Combine(room.Environment->Owner());
    BringInHero(assembly, room);
    assembly.Start();

    // At boot the splash has to go along with the black; later there is just the black from
    // ClearTheStage to lift.
    const RoutineHandle fade = isGameBootup ? ScreenFades::FromSplash() : ScreenFades::FromBlack();
    co_yield fade;
}

void EnqueueNewRun(int episodeNumber, int stageNumber)
{
    // No room number is given, so the request's default applies. The last argument drops the hero
    // data of the run before.
    Binder::TransitionSystem->EnqueueTransition(
        Id, ExecuteRoutine({.Episode = episodeNumber, .Stage = stageNumber}, false, true));
}

void EnqueueRoomOfThisRun(const GameLogic::RoomRequest& request)
{
    // Keeps the persistent data, so the hero enters with the state saved when the previous room
    // was taken down.
    Binder::TransitionSystem->EnqueueTransition(Id, ExecuteRoutine(request, false, false));
}

} // namespace View::StartGameplayTransition
