#pragma once

#include "campaign/stage/StageInstance.h"
#include "core/random/IRandom.h"

namespace GameLogic
{

/// Throws all the dice of one run: each room's yaw and each wave's enemies and their coins. The template must be
/// linked to its episode, and outlive the result.
StageInstance GenerateStageInstance(const StageTemplate& stage, App::IRandom& random);

} // namespace GameLogic
