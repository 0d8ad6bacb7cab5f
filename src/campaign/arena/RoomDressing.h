#pragma once

#include "campaign/arena/EnvBlock.h"
#include "campaign/arena/Environment.h"
#include "campaign/stage/StageInstance.h"
#include "core/random/IRandom.h"

namespace GameLogic
{

/// An environment with everything that has been stood on it.
struct Arena
{
    GameLogic::Environment* Environment = nullptr;
    /// In the order placed: the layout's, the corners, the props, the portals.
    std::vector<EnvBlock*> Blocks;
    /// Null in a room without portals.
    EnvBlock* Entrance = nullptr;
};

/// Picks a layout, and places blocks, portals and decals on an environment that stands at the origin.
/// Content that does not match the stored templates throws.
Arena DressRoom(Environment& environment, const EpisodeTemplate& episode, const RoomInstance& room,
                App::IRandom& random);

} // namespace GameLogic
