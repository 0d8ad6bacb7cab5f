#pragma once

#include "content/combat/SkillType.h"
#include "menus/tutorials/TutorialRoutine.h"

#include <map>
#include <memory>
#include <string>

namespace GameLogic
{
class Character;
enum class SkillStep;
} // namespace GameLogic

namespace View
{

/// Runs the tutorials, one at a time, and records each in the profile when it ends.
class TutorialSystem final : public Component
{
public:
    static constexpr std::string_view FullName = "View.TutorialSystem";

    // What the running script waits for. Each is cleared when the player does it.
    GameLogic::SkillType PendingHeroSkillActivation = GameLogic::SkillType::NONE;
    bool PendingPlayerGameplayInput = false;

    TutorialSystem();

    /// The handle is empty unless a script has started: not while another runs, nor before its condition holds.
    /// An id without a script is completed on the spot.
    RoutineHandle TryTriggerTutorial(std::string_view tutorialId, bool skipIfAlreadyCompleted);

    bool IsTutorialRunning() const { return m_activeTutorialRoutine.IsRunning(); }
    /// Empty while no script runs.
    const std::string& ActiveTutorialId() const { return m_activeTutorialId; }

    /// Stops the running tutorial without completing it, and gives the input back.
    void ResetAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { m_inputCapture.ForwardPointer(); }

    Routine RunTutorial(std::string tutorialId, const TutorialRoutine* script);
    void OnSkillExecutionStep(GameLogic::Character& character, GameLogic::SkillType skill, GameLogic::SkillStep step);
    void OnPlayerGameplayInput() { PendingPlayerGameplayInput = false; }

    std::map<std::string_view, std::unique_ptr<const TutorialRoutine>> m_tutorialRoutines;
    TutorialInputCaptureState m_inputCapture{InputSystem::Layer::Tutorial};
    RoutineHandle m_activeTutorialRoutine;
    std::string m_activeTutorialId;
};

} // namespace View
