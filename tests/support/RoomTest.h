#pragma once

#include "content/ConfigGameplay.h"
#include "content/characters/CharacterId.h"
#include "support/FixtureArena.h"
#include "support/ProfileTest.h"

/// The first room of the Caves in the bare arena, in its start ceremony: no wave comes until the test asks for it.
/// The hero stands in the middle and does nothing of his own accord.
class RoomTest : public ProfileTest
{
protected:
    RoomTest()
    {
        m_host.FrameSeconds = Config::ConfigApp::FixedDeltaTime;
        EnterRoom({});
    }

    ~RoomTest() override { GameLogic::RoomAssembly::ReleaseRoom(); }

    static GameLogic::ActiveGameplay& Room() { return *GameLogic::FindActiveGameplay(); }
    static GameLogic::Character& Hero() { return *Room().MainHero; }

    /// Leaves the present room, but stays in the run.
    static void EnterRoom(const GameLogic::RoomRequest& request)
    {
        if (GameLogic::FindActiveGameplay())
        {
            GameLogic::RoomAssembly::KeepHeroForNextRoom(Room());
            Engine::DestroyImmediate(Room().Environment->Owner());
            GameLogic::RoomAssembly::ReleaseRoom();
        }
        GameLogic::RoomAssembly assembly(request, *App::Binder::EngineRandom);
        StartRoom(assembly, BuildFixtureArena());
        Hero().GetTransform().SetPosition({});
    }

    static GameLogic::Character& SpawnEnemy(const Vector3& place, const char* id = GameLogic::CharacterId::Minion001Bot)
    {
        return Room().SpawnCharacter(id, Config::ConfigGameplay::EnemyTeam, place, {}, nullptr, false, 0);
    }

    void Step(int count = 1) { RunFrames(count); }

    static void Kill(GameLogic::Character& character) { character.DealDamage(1'000'000'000, {}); }
};
