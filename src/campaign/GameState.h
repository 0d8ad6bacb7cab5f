#pragma once

#include "campaign/profile/Player.h"
#include "core/layers/Service.h"

namespace GameLogic
{

class ActiveGameplay;

/// Owns what is being played: the profile, from the boot on, and the room, while there is one.
class GameState
{
public:
    App::Service<GameLogic::Player> Player;
    App::Service<GameLogic::ActiveGameplay> ActiveGameplay;

    bool IsGameplayRunning() const { return static_cast<bool>(ActiveGameplay); }
};

/// The profile of the Binder's game state. Throws before the boot has loaded it.
Player& LoadedPlayer();

/// Null before the boot has loaded it.
Player* FindLoadedPlayer();

} // namespace GameLogic
