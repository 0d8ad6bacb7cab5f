#pragma once

#include "campaign/GameState.h"

namespace GameLogic::CmdUnlockItemUpgrading
{

/// Does nothing before the player's first stage.
inline void Execute()
{
    Player& player = LoadedPlayer();
    if (player.Tutorials.CanUnlockItemUpgrading(player))
        player.Tutorials.ItemUpgradingUnlocked = true;
}

} // namespace GameLogic::CmdUnlockItemUpgrading
