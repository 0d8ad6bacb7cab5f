/*
 * Lists a layout's markers in the order of the children under its spawnpoint root.
 */
#include "campaign/arena/RoomLayout.h"

#include "engine/assets/Fields.h"

namespace GameLogic
{

REGISTER_COMPONENT(RoomLayout);

void RoomLayout::Describe(Fields& fields)
{
    fields("EnvBlocks", EnvBlocks);
    fields("EnvBlockSpawnpoints", EnvBlockSpawnpoints);
}

std::vector<SpawnpointMarker*> RoomLayout::GetEnvBlockSpawnpoints() const
{
    std::vector<SpawnpointMarker*> markers;
    // A missing root gives an empty list. Only direct children are visited, and each must itself
    // carry a marker.
    for (int i = 0; EnvBlockSpawnpoints && i < EnvBlockSpawnpoints->ChildCount(); ++i)
        markers.push_back(&EnvBlockSpawnpoints->Child(i).Owner().RequireComponent<SpawnpointMarker>());
    return markers;
}

} // namespace GameLogic
