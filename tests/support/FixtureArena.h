#pragma once

#include "core/layers/Binder.h"
#include "engine/assets/Templates.h"
#include "gameplay/room/RoomAssembly.h"

/// A bare arena, 40 by 40, walled in, with four blocks well away from the middle and no portals.
inline GameLogic::Arena BuildFixtureArena()
{
    const SceneObject& stored = Engine::ParseTemplate(R"({
        "Environment": {"Ground": "Ground"},
        "Children": {
            "Ground": {"Layer": "Ground", "GroundCollider": {"Center": [0, -0.5, 0], "Size": [40, 1, 40]}},
            "Obstacles": {"Layer": "Obstacle", "BoxCollider": [
                {"Center": [0, 3, 23], "Size": [48, 6, 2]}, {"Center": [0, 3, -23], "Size": [48, 6, 2]},
                {"Center": [23, 3, 0], "Size": [2, 6, 48]}, {"Center": [-23, 3, 0], "Size": [2, 6, 48]},
                {"Center": [10, 2, 10], "Size": [2, 4, 2]}, {"Center": [-10, 2, 9], "Size": [4, 4, 2]},
                {"Center": [9, 2, -10], "Size": [2, 4, 6]}, {"Center": [-10, 2, -10], "Size": [4, 4, 4]}]}}})");
    return {&Engine::Instantiate(stored).RequireComponent<GameLogic::Environment>()};
}

/// Takes the assembly's remaining steps in one go, and leaves the room in its start ceremony.
inline GameLogic::ActiveGameplay& StartRoom(GameLogic::RoomAssembly& assembly, GameLogic::Arena arena)
{
    GameLogic::ActiveGameplay& room = assembly.CreateSimulation(std::move(arena));
    assembly.CreatePathGrid();
    assembly.ScanPathGrid();
    assembly.SpawnHero();
    assembly.Start();
    return room;
}
