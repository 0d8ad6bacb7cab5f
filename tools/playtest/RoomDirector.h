#pragma once

#include "gameplay/locomotion/PlayerCharacterControllerView.h"
#include "gameplay/room/ActiveGameplay.h"

namespace Playtest
{

/// Stands in for the view layer: it drives the hero, makes the state changes that the gameplay controller makes, and
/// chooses powerups at random from those that could be offered.
class RoomDirector final : public Component
{
public:
    bool IsFinished() const { return m_finished; }

private:
    void OnEnable() override;
    void OnCharacterSpawned(GameLogic::Character& character, bool isInitialSpawn);
    void OnCharacterPreDestroy(GameLogic::Character& character);
    void OnSkillExecutionStep(GameLogic::Character& character, GameLogic::SkillType skill, GameLogic::SkillStep step);
    void OnGameplayStateChanged(GameLogic::GameplayState from, GameLogic::GameplayState to);

    Routine Direct(GameLogic::GameplayState state);
    Routine BeginFight();
    Routine CollectRewards();
    Routine LeaveByPortal();
    void ChoosePowerup() const;

    View::PlayerCharacterControllerView* m_driver = nullptr;
    bool m_finished = false;
};

} // namespace Playtest
