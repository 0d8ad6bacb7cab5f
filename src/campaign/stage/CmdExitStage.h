#pragma once

#include "campaign/stage/GameplayRewards.h"

namespace GameLogic::CmdExitStage
{

/// Records how far a run came and files its earnings as unclaimed rewards. The numbers, all from 1, say where it
/// ended. Throws, and changes nothing, when there is no such stage.
void Execute(bool victory, int episodeNumber, int stageNumber, int roomNumber, int roundNumber,
             const GameplayRewards& rewards);

} // namespace GameLogic::CmdExitStage
