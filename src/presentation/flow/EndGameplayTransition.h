#pragma once

#include "presentation/flow/TransitionSystem.h"

/// Takes the room down, keeping the hero's state for a room that may follow.
namespace View::EndGameplayTransition
{

inline constexpr auto Id = TransitionSystem::TransitionId::EndGameplayTransition;

/// Unless it returns to the main menu, it leaves the screen as it finds it.
Routine ExecuteRoutine(bool returnToMainMenu);

} // namespace View::EndGameplayTransition
