#pragma once

#include "campaign/arena/SpawnpointMarker.h"

namespace GameLogic
{

/// One arrangement of the places inside an arena where blocks may stand.
class RoomLayout final : public Component
{
public:
    Transform* EnvBlocks = nullptr;
    /// Its children are the markers.
    Transform* EnvBlockSpawnpoints = nullptr;

    std::vector<SpawnpointMarker*> GetEnvBlockSpawnpoints() const;

    void Describe(Fields& fields) override;
};

} // namespace GameLogic
