#pragma once

#include "content/economy/Reward.h"

#include <optional>
#include <string>

namespace GameLogic::CmdGainAdReward
{

/// Counts a finished video and pays its reward, which the caller is to show. Nothing for a placement that has no
/// reward; an unknown placement throws.
std::optional<Reward> Execute(const std::string& placementId);

} // namespace GameLogic::CmdGainAdReward
