#pragma once

#include <string>

namespace GameLogic::CmdEnterStage
{

/// Takes the entry energy, unless the entry is free, and counts the attempt. Every round costs the same.
void Execute(int episodeNumber, int roundNumber, bool isFree);

/// What analytics calls a run of that episode: "Stage01".
std::string GetProgressionName(int episodeNumber);

} // namespace GameLogic::CmdEnterStage
