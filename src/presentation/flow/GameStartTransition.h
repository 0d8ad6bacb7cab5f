#pragma once

#include "presentation/flow/TransitionSystem.h"

/// From the splash to the main menu or, for a player who has not finished the training, into the first stage.
namespace View::GameStartTransition
{

inline constexpr auto Id = TransitionSystem::TransitionId::GameStartTransition;

Routine ExecuteRoutine();

} // namespace View::GameStartTransition
