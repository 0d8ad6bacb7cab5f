#pragma once

#include "engine/runtime/System.h"

namespace GameLogic
{

/// The next number for each kind of object. They run on from room to room.
struct SpawnCounters final : Engine::System
{
    static SpawnCounters& Get() { return Engine::GetSystem<SpawnCounters>(); }

    int Characters = 0;
    int Projectiles = 0;
    int Collectibles = 0;
    int AreaEffects = 0;
};

} // namespace GameLogic
