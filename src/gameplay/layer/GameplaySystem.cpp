/*
 * Records the time and counts the step first, then ticks the room if there is one, its state is
 * set and the game isn't paused.
 */
#include "gameplay/layer/GameplaySystem.h"

#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{

void GameplaySystem::FixedUpdate()
{
    LastFixedTime = Engine::Time::FixedNow();
    ++FixedFrameCount;

    ActiveGameplay* room = FindActiveGameplay();
    if (room && room->GameplayState != GameplayState::UNSPECIFIED && !IsPaused)
        room->TickLogic(Engine::Time::FixedDelta(), PlayerInputMoveVector, PlayerInputAimButtonPressed);
}

} // namespace GameLogic
