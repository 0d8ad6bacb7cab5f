#pragma once

#include "content/economy/ResourceType.h"

namespace GameLogic::CmdCollectRenewableResource
{

/// Credits the units that have grown since the resource's time stamp, and keeps the part of an interval left over.
void Execute(ResourceType type);

} // namespace GameLogic::CmdCollectRenewableResource
