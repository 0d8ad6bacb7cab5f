#pragma once

#include "core/Prelude.h"
#include "gameplay/room/GameplayState.h"

namespace GameLogic
{
class ActiveGameplay;
}

namespace View
{

/// Directs what the player waits for between the fights of a room: announcements, rewards, the walk to the exit.
/// Each state has a routine, on real time, that lasts until the next change; the ways back to Action are here.
/// It lives on the gameplay view's object, and so stops with the room.
class GameplayController final : public Component
{
public:
    /// For each room, before it starts.
    void Initialize(GameLogic::ActiveGameplay& room);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnGameplayStateChanged(GameLogic::GameplayState from, GameLogic::GameplayState to);
    Routine RoutineOf(GameLogic::GameplayState state);

    Routine StartCeremonyRoutine();
    Routine StartCeremonyTutorialRoutine();
    Routine RoundEndRoutine();
    Routine HeroDeathRoutine();
    Routine VictoryRoutine();
    Routine DefeatRoutine();

    bool OffersStarterPowerup() const;
    std::string RoundTitle() const;
    Routine BeginFight(std::string announcement);
    Routine CollectRewards(std::string announcement);
    void PullInCoins() const;
    Routine OpenExits();
    Routine AwaitExit();
    void EnqueueNextRoom() const;

    GameLogic::ActiveGameplay* m_room = nullptr;
};

} // namespace View
