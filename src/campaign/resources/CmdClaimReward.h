#pragma once

namespace GameLogic::CmdClaimReward
{

/// Pays out the unclaimed reward at that index and takes it off the list.
void Execute(int index, bool skipVisualization);

} // namespace GameLogic::CmdClaimReward
