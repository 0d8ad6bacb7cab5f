/*
 * Gives access to the loaded profile: LoadedPlayer insists on one, FindLoadedPlayer answers null
 * without it.
 */
#include "campaign/GameState.h"

#include "gameplay/layer/Binder.h"

namespace GameLogic
{

Player& LoadedPlayer()
{
    return *Binder::GameState->Player;
}

Player* FindLoadedPlayer()
{
    return Binder::GameState ? Binder::GameState->Player.Get() : nullptr;
}

} // namespace GameLogic
