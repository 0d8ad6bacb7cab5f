/*
 * Runs a room by reacting to its events. Each state change starts a routine for the state just
 * entered, and that routine collects rewards, picks powerups or opens the portals before it asks
 * the room for the next state. Character and skill events go to the driver that controls the hero.
 * The fight itself has no routine here, so after Action begins the director waits for the next
 * state change. Victory and Defeat end the run by setting m_finished.
 */
#include "playtest/RoomDirector.h"

#include "campaign/arena/EnvBlock.h"
#include "content/ConfigGameplay.h"
#include "content/powerups/ConfigPowerups.h"
#include "core/random/Picks.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"

namespace Playtest
{
namespace
{

using namespace GameLogic;
using namespace Config::ConfigPowerups;

ActiveGameplay& Room()
{
    // Dereferenced without a check, so the helpers below may only run while a room is active.
    return *FindActiveGameplay();
}

bool CanBeOffered(PowerupType type)
{
    // A limit of zero or less means no limit. With MaxPickups 3, a powerup that is active twice
    // can still be offered, and one that is active three times cannot. A powerup without
    // requirements passes the second test.
    const PowerupTemplate& powerup = GetPowerupTemplate(type);
    return (powerup.MaxPickups <= 0 || Room().CountActivePowerups(type) < powerup.MaxPickups) &&
           std::ranges::all_of(powerup.Requirements, [](const auto& requirement) { return requirement->Test(Room()); });
}

} // namespace

void RoomDirector::OnEnable()
{
    // Set before the subscriptions, because the handlers use m_driver without a null check.
    m_driver = &Owner().GetOrAddComponent<View::PlayerCharacterControllerView>();
    Binder::EventBus->OnCharacterSpawned.Add(this, &RoomDirector::OnCharacterSpawned);
    Binder::EventBus->OnCharacterPreDestroy.Add(this, &RoomDirector::OnCharacterPreDestroy);
    Binder::EventBus->OnSkillExecutionStep.Add(this, &RoomDirector::OnSkillExecutionStep);
    Binder::EventBus->OnGameplayStateChanged.Add(this, &RoomDirector::OnGameplayStateChanged);
}

void RoomDirector::OnCharacterSpawned(Character& character, bool)
{
    // The main hero's spawn binds the driver to him. Any other spawn ticks its targeting with no
    // time passed.
    if (character.IsMainHero)
        m_driver->Initialize(character);
    else
        m_driver->TickTargeting(0.0f, true);
}

void RoomDirector::OnCharacterPreDestroy(Character& character)
{
    if (character.IsMainHero)
        m_driver->Cleanup();
}

void RoomDirector::OnSkillExecutionStep(Character& character, SkillType skill, SkillStep step)
{
    if (character.IsMainHero)
        m_driver->OnSkillExecutionStep(skill, step);
}

void RoomDirector::OnGameplayStateChanged(GameplayState, GameplayState to)
{
    // The routine of the state being left must not go on waiting and then change the state a
    // second time.
    StopAllRoutines();
    StartRoutine(Direct(to));
}

Routine RoomDirector::Direct(GameplayState state)
{
    switch (state)
    {
    case GameplayState::StartCeremony:
        Room().ActivatePowerup(App::LangUtil::GetRandomValueFromList(StarterDropTable, *Room().Random), false);
        co_yield BeginFight();
        break;
    case GameplayState::RoundEnd:
        // The next wave is only set up once the rewards are gone, and the fight starts after the
        // breather in BeginFight.
        co_yield CollectRewards();
        Room().ProceedToNextWave();
        co_yield BeginFight();
        break;
    // The run is not finished yet: m_finished waits for a later Victory or Defeat.
    case GameplayState::HeroDeath: Room().TriggerEnd(false, false); break;
    case GameplayState::Victory:
        co_yield CollectRewards();
        co_yield LeaveByPortal();
        m_finished = true;
        break;
    case GameplayState::Defeat: m_finished = true; break;
    default: break;
    }
}

Routine RoomDirector::BeginFight()
{
    co_yield WaitRealSeconds{Config::ConfigGameplay::EnemyWaveBreatherDuration};
    Room().ChangeGameplayState(GameplayState::Action);
}

Routine RoomDirector::CollectRewards()
{
    Room().RequestDestroyProjectiles(ActiveGameplay::AllTeams);
    Room().SpawnRoundEndRewards(Room().LastKilledEnemyPos);
    // Both counts must reach zero. Only coins are activated here, so any other collectible that is
    // counted holds the loop until it is gone by other means.
    while (Room().CountAliveCollectibles(CollectibleType::NONE) > 0 || Room().UnclaimedPowerups > 0)
    {
        for (Collectible* collectible : Room().Collectibles)
        {
            if (collectible->Type == CollectibleType::Coin)
                collectible->TryActivate(*Room().MainHero);
        }
        // At most one powerup is chosen per frame, so several unclaimed ones take several frames.
        if (Room().UnclaimedPowerups > 0)
            ChoosePowerup();
        co_yield NextFrame{};
    }
}

Routine RoomDirector::LeaveByPortal()
{
    for (const EnvBlock* block : Room().EnvBlocks)
    {
        // An entrance stays as it is; only the ways out are opened.
        if (block->IsPortal && !block->GetPortal()->IsEntrance)
            block->GetPortal()->Open();
    }
    // Tries once per frame until a portal takes the hero. With no open portal the loop ends at
    // once, so a room without an exit does not hang.
    while (Room().CountOpenPortals() > 0 && !Room().TryTriggerOpenPortal())
        co_yield NextFrame{};
}

void RoomDirector::ChoosePowerup() const
{
    std::vector<PowerupType> offers;
    // Duplicates are kept: a powerup listed in two tables enters the draw twice.
    for (const auto& table : DropTablesByCategory().Values())
        std::ranges::copy_if(table, std::back_inserter(offers), CanBeOffered);
    Room().ActivatePowerup(App::LangUtil::GetRandomValueFromList(offers, *Room().Random), false);
}

} // namespace Playtest
