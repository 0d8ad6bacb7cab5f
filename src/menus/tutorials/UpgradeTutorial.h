#pragma once

#include "menus/tutorials/TutorialRoutine.h"

namespace View
{

/// Leads the player from the main menu to the weapon's first level-up, one forced press at a time.
/// It unlocks upgrading as it begins, and so never runs twice.
class T020 final : public TutorialRoutine
{
public:
    bool IsTriggerConditionMet(const GameLogic::Player& player) const override;
    bool MarkAsCompletedAfterRoutineEnds() const override { return false; }
    Routine Run(TutorialInputCaptureState& input) const override;
};

} // namespace View
