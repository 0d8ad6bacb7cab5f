/*
 * Builds the layer's services in PreInitialize, starts the resource system in PostInitialize and
 * lets go of them in Cleanup. The rest of the program reaches them through the globals in Binder,
 * so they are usable only between those calls. The application events all end in the same save to
 * the main slot.
 */
#include "gameplay/layer/GameLogicContext.h"

#include "campaign/GameState.h"
#include "campaign/arena/ArenaResources.h"
#include "campaign/cheats/CommandProcessor.h"
#include "campaign/profile/PlayerLoader.h"
#include "campaign/resources/ResourceSystem.h"
#include "core/layers/Binder.h"
#include "core/layers/IAppContext.h"
#include "core/settings/ConfigApp.h"
#include "engine/runtime/Runtime.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "gameplay/layer/GameplaySystem.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{

namespace
{

void SaveProfile()
{
    // With no player loaded nothing is written, so quitting before the load leaves the saved slot
    // as it was.
    if (const Player* player = FindLoadedPlayer())
        PlayerLoader::Save(*player, PlayerLoader::MainSlot);
}

} // namespace

void GameLogicContext::PreInitialize()
{
    Binder::GameLogicContext = this;
    Binder::Log.Emplace(App::LogChannel::GameLogic);
    Binder::EventBus = &CreatePersistentSceneObject<EventBus>(GetTransform());
    Binder::RoomLayoutResources.Emplace();
    Binder::EnvironmentResources.Emplace();
    Binder::CommandProcessor.Emplace(*this);
    Binder::GameState.Emplace();
    Binder::GameplaySystem = &CreatePersistentSceneObject<GameplaySystem>(GetTransform());
    Binder::ResourceSystem = &CreatePersistentSceneObject<ResourceSystem>(GetTransform());
}

void GameLogicContext::PostInitialize()
{
    Binder::ResourceSystem->Initialize();
}

void GameLogicContext::Cleanup()
{
    Binder::GameState.Reset();
    // This data belongs to no single room, so it would carry over into the next start of the layer
    // if it were not emptied here.
    ActiveGameplay::PersistentData() = {};
    Binder::RoomLayoutResources.Reset();
    Binder::EnvironmentResources.Reset();
    Binder::GameplaySystem = nullptr;
    // Also frees whatever the view layer's callback had captured.
    Binder::RestartRoom = nullptr;
    Binder::GameLogicContext = nullptr;
    Binder::Log.Reset();
    Binder::EventBus = nullptr;
    Binder::CommandProcessor.Reset();
    Binder::ResourceSystem = nullptr;
}

void GameLogicContext::OnApplicationPause(bool paused)
{
    if (paused && App::Binder::AppContext && App::Binder::AppContext->SystemsShouldReactToApplicationPause())
        SaveProfile();
}

// Gaining focus saves nothing. In the editor a loss of focus saves only when the config flag asks
// for it.
void GameLogicContext::OnApplicationFocus(bool focused)
{
    // In the editor the focus comes and goes all the time.
    if (!focused && (!Engine::Runtime::Get().IsEditor() || Config::ConfigApp::CheatEditorAppFocusSimulatesPausing))
        SaveProfile();
}

void GameLogicContext::OnApplicationQuit()
{
    SaveProfile();
}

} // namespace GameLogic
