#pragma once

#include "content/powerups/IActivePowerups.h"
#include "content/powerups/PowerupCategory.h"
#include "core/random/IRandom.h"

#include <vector>

/// Which powerups a choice offers.
namespace View::PowerupOffer
{

using Powerups = std::vector<GameLogic::PowerupType>;

/// Those of the category that the run may still take, shuffled.
Powerups ConstructDropTable(GameLogic::PowerupCategory category, const GameLogic::IActivePowerups& run,
                            App::IRandom& random);

/// Never empty. It advances the drop cycle and shuffles both tables whatever it then offers, the starters too.
Powerups Draw(bool isStarter, int& dropCycleIdx, const GameLogic::IActivePowerups& run, App::IRandom& random);

} // namespace View::PowerupOffer
