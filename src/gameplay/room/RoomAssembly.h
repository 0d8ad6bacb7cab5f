#pragma once

#include "campaign/arena/RoomDressing.h"
#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{

/// Which room to play, and from which round. All count from 1.
struct RoomRequest
{
    int Episode = 1;
    int Stage = 1;
    int Room = 1;
    int Round = 1;
};

/// The steps that turn the campaign's templates into a playable room, in the order in which they are taken. They draw
/// nothing: the game's transition puts its fades, camera and HUD between them, and the playtests take them as they are.
/// A new run begins by emptying ActiveGameplay::PersistentData() first.
class RoomAssembly
{
public:
    /// Throws std::invalid_argument when the campaign has no such room or round.
    RoomAssembly(const RoomRequest& request, App::IRandom& random);

    /// In a recording run, the custom one.
    const EpisodeTemplate& Episode() const { return *m_stage->EpisodeTemplate; }
    const GameLogic::RoomInstance& Room() const { return *m_room; }

    /// The episode's environment at the origin, with its blocks, portals and decals.
    Arena BuildArena() const;

    /// Makes the room, not yet started, and stores it in the game state.
    ActiveGameplay& CreateSimulation(Arena arena);

    void CreatePathGrid() const;
    void ScanPathGrid() const;

    /// In front of the entrance.
    Character& SpawnHero() const;

    /// A recording run's free powerups; nothing otherwise.
    void ActivateDebugPowerups() const;

    /// Unpauses, and changes to the start ceremony.
    void Start() const;

    /// Stores the hero's hit points, skills and powerups for the run's next room. He may be back in his pool by now.
    static void KeepHeroForNextRoom(ActiveGameplay& room);

    /// Cleans the room up and drops it from the game state. Do this before its scene goes.
    static void ReleaseRoom();

private:
    RoomRequest m_request;
    App::IRandom& m_random;
    const StageTemplate* m_stage = nullptr;
    GameLogic::RoomInstance* m_room = nullptr;
    const EnvBlock* m_entrance = nullptr;
    ActiveGameplay* m_simulation = nullptr;
};

} // namespace GameLogic
