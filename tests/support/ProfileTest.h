#pragma once

#include "campaign/GameState.h"
#include "campaign/profile/PlayerLoader.h"
#include "content/StaticConfiguration.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "gameplay/layer/GameLogicContext.h"
#include "support/AppServicesTest.h"

/// The game-logic layer, without the boot, with a new profile loaded.
class ProfileTest : public AppServicesTest
{
protected:
    explicit ProfileTest(bool editor = false) : AppServicesTest(editor)
    {
        App::Binder::StaticConfig.Emplace(Config::StaticConfiguration::CreateDefault());
        App::EngineUtils::InstantiateSceneObjectWithComponent<GameLogic::GameLogicContext>().PreInitialize();
        LoadProfile();
    }

    ~ProfileTest() override { GameLogic::Binder::GameLogicContext->Cleanup(); }

    /// Replaces the profile with the stored one, as a start of the game would.
    static void LoadProfile()
    {
        GameLogic::Binder::GameState->Player.Emplace(GameLogic::PlayerLoader::LoadOrCreateNew(0, false));
        GameLogic::Binder::GameLogicContext->PostInitialize();
    }

    static GameLogic::Player& Profile() { return GameLogic::LoadedPlayer(); }
    static std::int64_t Now() { return App::Binder::Time->ServerSynchronizedTime(); }
    static std::int64_t Held(GameLogic::ResourceType type) { return Profile().Resources.GetResourceAmount(type); }
    static void Hold(GameLogic::ResourceType type, std::int64_t amount)
    {
        Profile().Resources.ResourceAmounts.Set(type, amount);
    }
};
