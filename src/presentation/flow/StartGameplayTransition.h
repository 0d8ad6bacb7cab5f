#pragma once

#include "gameplay/room/RoomAssembly.h"
#include "presentation/flow/TransitionSystem.h"

/// Builds a room behind a black screen, in place of whatever was there, and hands it to its start ceremony.
namespace View::StartGameplayTransition
{

inline constexpr auto Id = TransitionSystem::TransitionId::StartGameplayTransition;

/// At the game's start the screen is black already. Clearing the persistent data begins a new run of the stage.
Routine ExecuteRoutine(GameLogic::RoomRequest request, bool isGameBootup, bool clearPersistentData);

// Each queues one.
void EnqueueNewRun(int episodeNumber, int stageNumber);
void EnqueueRoomOfThisRun(const GameLogic::RoomRequest& request);

} // namespace View::StartGameplayTransition
