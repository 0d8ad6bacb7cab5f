#pragma once

#include "playtest/Pilot.h"

// The stretches of play that several scenarios share.
namespace Playtest
{

/// From the splash of a new player's first start to the end of the training, where his first run begins.
void PlayTraining(Tester& tester, Pilot& pilot);

/// From a running stage, by way of the pause menu, to its end ceremony.
void GiveUpStage(Tester& tester);

/// From the end ceremony to the main menu, with all rewards handed over.
void ReturnToMainMenu(Tester& tester);

/// From the main menu after the first run, through the first upgrade, and back.
void PlayUpgradeTutorial(Tester& tester);

/// All of the above for a new player who gives his first run up, which leaves him in the main menu.
void BecomeVeteran(Tester& tester, Pilot& pilot);

/// From the main menu until the first wave of the episode on show is coming.
void StartStage(Tester& tester, Pilot& pilot);

/// Taps where the upgrade tutorial's hand points, if it shows.
void FollowTutorialHand(Tester& tester);

/// In the character menu.
const Engine::RectTransform& ItemCell(GameLogic::ItemType type);

bool IsFighting();

} // namespace Playtest
