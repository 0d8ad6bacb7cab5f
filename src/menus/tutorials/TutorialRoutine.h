#pragma once

#include "menus/tutorials/TutorialInputCaptureState.h"

#include <string_view>

namespace GameLogic
{
struct Player;
}

namespace View
{

/// The script of one tutorial. It keeps no state of its own, so it can be stopped at any point and run again.
class TutorialRoutine
{
public:
    virtual ~TutorialRoutine() = default;

    virtual bool IsTriggerConditionMet(const GameLogic::Player& player) const = 0;
    /// False for a script that completes its own ids along the way.
    virtual bool MarkAsCompletedAfterRoutineEnds() const { return true; }
    virtual Routine Run(TutorialInputCaptureState& input) const = 0;

    /// Ends once no prompt is left, or as the prompt starts to close. It waits for whatever lies over the prompt.
    static Routine WaitAndCloseTutorialMenu();
};

} // namespace View
