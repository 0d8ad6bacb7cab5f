/*
 * Builds an episode's environment, dresses it with random scenery and destroys it again with the
 * object. The arena's root owns everything made here, including the path grids that ScanPaths
 * adds.
 */
#pragma once

#include "campaign/arena/ArenaResources.h"
#include "campaign/arena/RoomDressing.h"
#include "content/stages/ConfigCampaign.h"
#include "core/layers/Binder.h"
#include "core/random/EngineRandom.h"
#include "engine/math/Random.h"
#include "engine/navigation/PathGrid.h"
#include "gameplay/layer/Binder.h"

/// An episode's arena as the game would dress it from that seed, for as long as this lives. It needs GameLogicServices.
class DressedRoom
{
public:
    DressedRoom(int episodeNumber, unsigned seed,
                std::vector<GameLogic::Direction> portals = {GameLogic::Direction::South, GameLogic::Direction::North})
    {
        const GameLogic::EpisodeTemplate& episode = *Config::ConfigCampaign::GetEpisodeTemplate(episodeNumber);
        // Replaces the engine's global random stream before the environment is instantiated and
        // dressed, so that whatever draws from it on the way repeats for the same seed. Later
        // draws in the test continue from this stream too.
        Engine::Random() = Engine::RandomStream(seed);
        GameLogic::RoomInstance room;
        room.Portals = std::move(portals);
        m_arena = DressRoom(GameLogic::Binder::EnvironmentResources->InstantiateEnvironment(episode.EnvironmentType),
                            episode, room, *App::Binder::EngineRandom);
    }

    // A copy would destroy the same root twice.
    DressedRoom(const DressedRoom&) = delete;
    DressedRoom& operator=(const DressedRoom&) = delete;
    ~DressedRoom() { Engine::DestroyImmediate(Root()); }

    const GameLogic::Arena* operator->() const { return &m_arena; }
    SceneObject& Root() const { return m_arena.Environment->Owner(); }
    const Bounds& Area() const { return m_arena.Environment->GameplayBounds(); }

    // Each call instantiates another grid below the root, so it goes away with the room and the
    // reference must not outlive it.
    Engine::PathGrid& ScanPaths() const
    {
        auto& grid = Engine::Instantiate(Engine::LoadTemplate("Prefabs/PathGrid"), &Root().GetTransform())
                         .RequireComponent<Engine::PathGrid>();
        // Sizes are rounded down to whole numbers: an area of 20.7 by 32.4 gives a grid of 20 by
        // 32.
        grid.SetDimensions(Engine::FloorToInt(Area().Size().x), Engine::FloorToInt(Area().Size().z), {});
        grid.Scan();
        return grid;
    }

private:
    GameLogic::Arena m_arena;
};
