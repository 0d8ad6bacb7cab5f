/*
 * Gives tests short access to the loaded player, the synchronized time and the resources held.
 */
#pragma once

#include "gameplay/layer/EventBus.h"
#include "support/AppServicesTest.h"
#include "support/GameLogicServices.h"

/// The game-logic layer, without the boot, with a new profile loaded.
class ProfileTest : public AppServicesTest
{
protected:
    explicit ProfileTest(bool editor = false) : AppServicesTest(editor) {}

    static void LoadProfile() { GameLogicServices::LoadProfile(); }
    static GameLogic::Player& Profile() { return GameLogic::LoadedPlayer(); }
    static std::int64_t Now() { return App::Binder::Time->ServerSynchronizedTime(); }
    static std::int64_t Held(GameLogic::ResourceType type) { return Profile().Resources.GetResourceAmount(type); }
    static void Hold(GameLogic::ResourceType type, std::int64_t amount)
    {
        // Sets the amount outright, whatever was held before.
        Profile().Resources.ResourceAmounts.Set(type, amount);
    }

private:
    // Made after the base class, whose services it needs, and as a member destroyed before them.
    GameLogicServices m_gameLogic;
};
