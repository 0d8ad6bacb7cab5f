#pragma once

#include "campaign/GameState.h"
#include "campaign/profile/PlayerLoader.h"
#include "content/StaticConfiguration.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameLogicContext.h"
#include "support/AppServices.h"

/// The game-logic layer without the boot, with the profile loaded, for as long as this lives. It needs AppServices.
class GameLogicServices
{
public:
    GameLogicServices()
    {
        App::Binder::StaticConfig.Emplace(Config::StaticConfiguration::CreateDefault());
        App::EngineUtils::InstantiateSceneObjectWithComponent<GameLogic::GameLogicContext>().PreInitialize();
        LoadProfile();
    }

    GameLogicServices(const GameLogicServices&) = delete;
    GameLogicServices& operator=(const GameLogicServices&) = delete;
    ~GameLogicServices() { GameLogic::Binder::GameLogicContext->Cleanup(); }

    /// Replaces the profile with the stored one, as a start of the game would.
    static void LoadProfile()
    {
        GameLogic::Binder::GameState->Player.Emplace(GameLogic::PlayerLoader::LoadOrCreateNew(0, false));
        GameLogic::Binder::GameLogicContext->PostInitialize();
    }
};
