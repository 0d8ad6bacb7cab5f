/*
 * Starts a script by its id, runs it as a coroutine of this component, and completes the id once
 * the script is through. The scripts share one input capture, which RunTutorial clears at the end
 * and ResetAll clears when a script is cut short. Scripts set the pending fields and poll them,
 * while the event handlers here clear them.
 */
#include "menus/tutorials/TutorialSystem.h"

#include "campaign/GameState.h"
#include "campaign/tutorials/CmdCompleteTutorial.h"
#include "gameplay/characters/Character.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "menus/frame/MenuSystem.h"
#include "menus/tutorials/TrainingTutorials.h"
#include "menus/tutorials/UpgradeTutorial.h"
#include "ui/layer/Binder.h"
#include "ui/layer/EventBus.h"

namespace View
{

using GameLogic::SkillType;

TutorialSystem::TutorialSystem()
{
    m_tutorialRoutines["T002"] = std::make_unique<T002>();
    m_tutorialRoutines["T003"] = std::make_unique<T003>();
    m_tutorialRoutines["T004"] = std::make_unique<T004>();
    m_tutorialRoutines["T005"] = std::make_unique<T005>();
    m_tutorialRoutines["T006"] = std::make_unique<T006>();
    m_tutorialRoutines["T007"] = std::make_unique<T007>();
    // Filed under the id of its first step; the script completes the later steps, T020B and T020C,
    // itself.
    m_tutorialRoutines["T020A"] = std::make_unique<T020>();
}

void TutorialSystem::OnEnable()
{
    GameLogic::Binder::EventBus->OnSkillExecutionStep.Add(this, &TutorialSystem::OnSkillExecutionStep);
    Binder::EventBus->OnPlayerGameplayInput.Add(this, &TutorialSystem::OnPlayerGameplayInput);
}

void TutorialSystem::OnDisable()
{
    ResetAll();
    // When the game shuts down, the buses may have gone first.
    if (GameLogic::Binder::EventBus)
        GameLogic::Binder::EventBus->OnSkillExecutionStep.RemoveAll(this);
    if (Binder::EventBus)
        Binder::EventBus->OnPlayerGameplayInput.RemoveAll(this);
}

RoutineHandle TutorialSystem::TryTriggerTutorial(std::string_view tutorialId, bool skipIfAlreadyCompleted)
{
    GameLogic::Player& player = GameLogic::LoadedPlayer();
    if (skipIfAlreadyCompleted && player.Tutorials.HasCompletedTutorial(tutorialId))
        return {};

    const auto script = m_tutorialRoutines.find(tutorialId);
    if (script == m_tutorialRoutines.end())
    {
        GameLogic::CmdCompleteTutorial::Execute(player, tutorialId);
        return {};
    }
    if (IsTutorialRunning() || !script->second->IsTriggerConditionMet(player))
        return {};
    // The id is copied because the coroutine outlives the caller's view. The script pointer stays
    // valid, as the map is filled in the constructor and not changed afterwards.
    return m_activeTutorialRoutine = StartRoutine(RunTutorial(std::string(tutorialId), script->second.get()));
}

Routine TutorialSystem::RunTutorial(std::string tutorialId, const TutorialRoutine* script)
{
    while (Binder::MenuSystem->InTransition())
        co_yield NextFrame{};
    // Set only after the transition, so the id can still be empty while IsTutorialRunning is
    // already true.
    m_activeTutorialId = tutorialId;
    co_yield script->Run(m_inputCapture);

    m_inputCapture.Clear();
    m_activeTutorialId.clear();
    GameLogic::CmdCompleteTutorial::Execute(GameLogic::LoadedPlayer(), tutorialId);
}

void TutorialSystem::ResetAll()
{
    // Comes first, so that no script can run on and set again what is cleared below.
    StopAllRoutines();
    m_activeTutorialRoutine.Reset();
    m_activeTutorialId.clear();
    m_inputCapture.Clear();
    PendingHeroSkillActivation = SkillType::NONE;
    PendingPlayerGameplayInput = false;
}

void TutorialSystem::OnSkillExecutionStep(GameLogic::Character& character, SkillType skill, GameLogic::SkillStep step)
{
    // Only the start step counts, so the later steps of a skill already under way do not satisfy
    // the script.
    if (character.IsMainHero && step == GameLogic::SkillStep::Start && skill == PendingHeroSkillActivation)
        PendingHeroSkillActivation = SkillType::NONE;
}

} // namespace View
