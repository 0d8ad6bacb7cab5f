#pragma once

#include "menus/tutorials/TutorialRoutine.h"

// The training that a new player gets before the first wave. The scripts steer the running room directly.
namespace View
{

/// A lesson that may begin once the one before it is completed.
class TrainingTutorial : public TutorialRoutine
{
public:
    bool IsTriggerConditionMet(const GameLogic::Player& player) const final;

protected:
    explicit TrainingTutorial(std::string_view previousId) : m_previousId(previousId) {}

private:
    std::string_view m_previousId;
};

/// How to hold the device.
class T002 final : public TrainingTutorial
{
public:
    T002() : TrainingTutorial("T001") {}
    Routine Run(TutorialInputCaptureState& input) const override;
};

/// Moving, and collecting coins.
class T003 final : public TrainingTutorial
{
public:
    T003() : TrainingTutorial("T002") {}
    Routine Run(TutorialInputCaptureState& input) const override;
};

/// Dashing away from enemies. The hero holds his fire from here until the next lesson.
class T004 final : public TrainingTutorial
{
public:
    T004() : TrainingTutorial("T003") {}
    Routine Run(TutorialInputCaptureState& input) const override;
};

/// Shooting, which ends with a powerup on the floor.
class T005 final : public TrainingTutorial
{
public:
    T005() : TrainingTutorial("T004") {}
    Routine Run(TutorialInputCaptureState& input) const override;
};

/// Taking that powerup, which gives the second skill.
class T006 final : public TrainingTutorial
{
public:
    T006() : TrainingTutorial("T005") {}
    Routine Run(TutorialInputCaptureState& input) const override;
};

/// Using the second skill.
class T007 final : public TrainingTutorial
{
public:
    T007() : TrainingTutorial("T006") {}
    Routine Run(TutorialInputCaptureState& input) const override;
};

} // namespace View
