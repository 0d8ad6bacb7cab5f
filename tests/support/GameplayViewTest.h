/*
 * Builds the view layer by hand over a loaded profile and lets it mirror a room in the fixture
 * arena. The constructor fills the view's binders, EnterRoom makes the simulation and joins the
 * view to it, and LeaveRoom takes both down again. Room(), Hero() and ViewOf() dereference what
 * they find, so they need an entered room.
 */
#pragma once

#include "presentation/camera/GameplayCamera.h"
#include "presentation/effects/EffectSystem.h"
#include "presentation/views/GameplayView.h"
#include "support/FixtureArena.h"
#include "support/ProfileTest.h"
#include "ui/layer/Binder.h"
#include "ui/layer/IndicatorResources.h"
#include "ui/layer/MaterialResources.h"

/// The gameplay view and the effects, without HUD, menus or transitions. No wave comes until a test asks for one.
class GameplayViewTest : public ProfileTest
{
protected:
    GameplayViewTest()
    {
        View::Binder::Log.Emplace(App::LogChannel::View);
        View::Binder::MaterialResources.Emplace();
        View::Binder::IndicatorResources.Emplace();
        View::Binder::EffectSystem = &App::EngineUtils::InstantiateSceneObjectWithComponent<View::EffectSystem>();
        View::EffectSystem::CreatePersistentPool();
        View::Binder::GameplayView = App::ResourceUtil::Instantiate<View::GameplayView>("Prefabs/GameplayView");
    }

    ~GameplayViewTest() override
    {
        // A test may end inside its room or after leaving it. The room must go before the binders
        // are cleaned up, because LeaveRoom still reaches the view and the effects through them.
        if (GameLogic::FindActiveGameplay())
            LeaveRoom();
        View::Binder::Cleanup();
    }

    /// Leaves the room in its start ceremony, with the hero at the origin.
    void EnterRoom(const GameLogic::RoomRequest& request = {})
    {
        // Resets what persists between rooms, so that nothing of an earlier room in the same test
        // carries over.
        GameLogic::ActiveGameplay::PersistentData() = {};
        GameLogic::RoomAssembly assembly(request, *App::Binder::EngineRandom);
        // The view joins the simulation before the hero spawns, since the camera asks for the
        // hero's view right after the spawn, with no frame in between.
        Mirror().Initialize(assembly.CreateSimulation(BuildFixtureArena()));
        assembly.CreatePathGrid();
        assembly.ScanPathGrid();
        Mirror().GameplayCamera->SetFollowTarget(&ViewOf(assembly.SpawnHero()), true);
        assembly.Start();
    }

    void LeaveRoom()
    {
        // Keeps hold of the arena's object first, because Room() has nothing to return once the
        // room is released.
        SceneObject& arena = Room().Environment->Owner();
        Effects().StopAllEffects();
        Mirror().Cleanup();
        GameLogic::RoomAssembly::ReleaseRoom();
        Engine::Destroy(arena);
        RunFrames(2);
    }

    /// `offset` is from the hero.
    static GameLogic::Character& SpawnEnemy(std::string_view id, const Vector3& offset)
    {
        // The enemy looks back along the offset: with (0, 0, 5) it stands 5 units from the hero
        // along +z and faces -z, towards the hero. A zero offset would give it no direction to
        // face.
        return Room().SpawnCharacter(id, 1, Hero().Position() + offset, Engine::LookRotation(-offset), nullptr, false,
                                     0);
    }

    static View::GameplayView& Mirror() { return *View::Binder::GameplayView; }
    static View::EffectSystem& Effects() { return *View::Binder::EffectSystem; }
    static GameLogic::ActiveGameplay& Room() { return *GameLogic::FindActiveGameplay(); }
    static GameLogic::Character& Hero() { return *Room().MainHero; }
    static View::CharacterView& ViewOf(const GameLogic::Character& character)
    {
        return *Mirror().GetCharacterView(&character);
    }
};
