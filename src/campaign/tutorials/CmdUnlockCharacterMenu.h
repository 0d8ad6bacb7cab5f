#pragma once

#include "campaign/GameState.h"

namespace GameLogic::CmdUnlockCharacterMenu
{

/// Does nothing before the player's first stage.
inline void Execute()
{
    Player& player = LoadedPlayer();
    if (player.Tutorials.CanUnlockCharacterMenu(player))
        player.Tutorials.CharacterMenuUnlocked = true;
}

} // namespace GameLogic::CmdUnlockCharacterMenu
