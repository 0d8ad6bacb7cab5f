#pragma once

namespace GameLogic::CmdDailyAdsReset
{

/// Starts a new day of rewarded videos. Called too early, it logs an error and changes nothing.
void Execute();

} // namespace GameLogic::CmdDailyAdsReset
