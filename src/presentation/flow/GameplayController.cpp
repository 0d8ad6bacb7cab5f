/*
 * Runs one routine for each gameplay state that needs directing. A state change arrives through
 * the event bus, stops whatever was running and starts the routine that RoutineOf picks. The
 * routines wait by polling the HUD, the menus and the views, then move the room on by changing its
 * state, ending it or queueing the next room. Initialize must have set the room before the first
 * state change, since the routines use it unchecked.
 */
#include "presentation/flow/GameplayController.h"

#include "campaign/GameState.h"
#include "campaign/arena/EnvBlock.h"
#include "campaign/arena/Portal.h"
#include "campaign/profile/Player.h"
#include "content/ConfigGameplay.h"
#include "content/RuntimeDebugParameters.h"
#include "content/economy/ConfigTutorials.h"
#include "core/layers/Binder.h"
#include "core/settings/RuntimeTweakables.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/MenuSystem.h"
#include "menus/hud/GameplayHud.h"
#include "menus/powerups/PowerupSelectionCeremony.h"
#include "menus/stage/GameplayEndCeremony.h"
#include "menus/tutorials/TutorialSystem.h"
#include "presentation/camera/GameplayCamera.h"
#include "presentation/flow/ScreenTransitionEffect.h"
#include "presentation/flow/StartGameplayTransition.h"
#include "presentation/views/GameplayView.h"
#include "ui/layer/Binder.h"
#include "ui/widgets/IconWithText.h"

#include <fmt/format.h>

namespace View
{

using GameLogic::ActiveGameplay;
using GameLogic::CollectibleType;
using GameLogic::GameplayState;

namespace
{

constexpr std::string_view FirstRoundTitle = "Defeat the robots!";
/// Before the button that leads on from a victory or a defeat.
constexpr float ContinueButtonDelay = 1.0f;

const App::RuntimeTweakables& Tuning()
{
    return *App::Binder::RuntimeTweakables;
}

// It returns at once, so a caller that wants to wait for the text has to do so itself.
void Announce(const std::string& text, float staySeconds, bool fadeOut = true)
{
    Binder::GameplayHud->ShowAnnouncement(text, Tuning().AnnouncementFadeInDuration, fadeOut, staySeconds,
                                          Tuning().AnnouncementFadeOutDuration);
}

// The condition is tested before the first yield, so no frame is spent here when it is false from
// the start. It is a plain function pointer, which is why the conditions below find their objects
// through globals and not through m_room.
Routine WaitWhile(bool (*isBusy)())
{
    while (isBusy())
        co_yield NextFrame{};
}

bool ScreenIsFading()
{
    return Binder::ScreenTransitionEffect->Animating();
}

// A menu system that is still in transition counts as up too, so a wait on this does not end
// between two menus.
bool MenusAreUp()
{
    return !Binder::MenuSystem->IsSettled();
}

bool PowerupIsInFlight()
{
    return Binder::GameplayView->ActivePowerupPickupAnimations() > 0;
}

// First stage of the wait for rewards: nothing may be in flight or still spawning before the coins
// are pulled in. RewardsAreUnclaimed then covers what lies about or has yet to be chosen.
bool RewardsAreLanding()
{
    return PowerupIsInFlight() || Binder::GameplayView->CountCollectiblesBeingSpawned(CollectibleType::NONE) > 0 ||
           MenusAreUp();
}

// Needs an active room, as the result of the lookup is used unchecked. The conditions together
// follow a reward from the floor to the closing of its menu; with one of them left out, the round
// could move on in between.
bool RewardsAreUnclaimed()
{
    const ActiveGameplay& room = *GameLogic::FindActiveGameplay();
    return room.CountAliveCollectibles(CollectibleType::NONE) > 0 || room.UnclaimedPowerups > 0 ||
           PowerupIsInFlight() || MenusAreUp();
}

} // namespace

// The component can be the one that served the room before. Its routines are stopped so that none
// of them carries on with the new room.
void GameplayController::Initialize(ActiveGameplay& room)
{
    m_room = &room;
    StopAllRoutines();
}

void GameplayController::OnEnable()
{
    GameLogic::Binder::EventBus->OnGameplayStateChanged.Add(this, &GameplayController::OnGameplayStateChanged);
}

void GameplayController::OnDisable()
{
    // The bus may already be gone when this is disabled, and then there is nothing to unsubscribe
    // from.
    if (GameLogic::Binder::EventBus)
        GameLogic::Binder::EventBus->OnGameplayStateChanged.RemoveAll(this);
}

// No handle is kept: a routine may change the state in its first step, before its own start has returned.
void GameplayController::OnGameplayStateChanged(GameplayState, GameplayState to)
{
    // Stopping comes first, so that two states never direct the room together. The routine that
    // asked for the change may itself be among those stopped, which is why ChangeGameplayState is
    // the last step wherever it is called here.
    StopAllRoutines();
    StartRoutine(RoutineOf(to));
}

Routine GameplayController::RoutineOf(GameplayState state)
{
    switch (state)
    {
    case GameplayState::StartCeremony:
        return GameLogic::LoadedPlayer().Tutorials.HasCompletedTraining() ? StartCeremonyRoutine()
                                                                          : StartCeremonyTutorialRoutine();
    case GameplayState::RoundEnd: return RoundEndRoutine();
    case GameplayState::HeroDeath: return HeroDeathRoutine();
    case GameplayState::Victory: return VictoryRoutine();
    case GameplayState::Defeat: return DefeatRoutine();
    case GameplayState::UNSPECIFIED:
    case GameplayState::Action: break;
    }
    // These states need no directing. The change into them just ends what the state before had
    // started.
    return {};
}

Routine GameplayController::StartCeremonyRoutine()
{
    Binder::GameplayHud->SetBottomBarVisibility(true);
    co_yield WaitWhile(ScreenIsFading);
    co_yield WaitRealSeconds{0.25f};

    if (OffersStarterPowerup())
    {
        // Under a pause menu it could not be seen, and resuming would close it in that one's place.
        co_yield WaitWhile(MenusAreUp);
        const RoutineHandle opening = PowerupSelectionCeremony::Open({.IsStarter = true});
        co_yield opening;
        // The opening handle covers the appearance of the menu; this second wait lasts until the
        // choice is made and the menu has gone.
        co_yield WaitWhile(MenusAreUp);
    }
    co_yield WaitRealSeconds{0.5f};
    co_yield BeginFight(RoundTitle());
}

Routine GameplayController::StartCeremonyTutorialRoutine()
{
    GameplayHud& hud = *Binder::GameplayHud;
    hud.SetBottomBarVisibility(true);
    // The lessons run without room info and pause button, which return once the last lesson is
    // over.
    hud.RoomInfo->Owner().SetActive(false);
    hud.GameplayButtons->SetActive(false);
    hud.PauseButton->SetActive(false);
    co_yield WaitWhile(ScreenIsFading);

    // The first of them belongs to the boot.
    for (const std::string_view id : Config::ConfigTutorials::GameplayTutorials.subspan<1>())
        co_yield Binder::TutorialSystem->TryTriggerTutorial(id, false);

    Announce("Training completed!", Tuning().AnnouncementStayDurationWaveCompleted);
    while (hud.IsShowingAnnouncement())
        co_yield NextFrame{};
    co_yield WaitRealSeconds{0.75f};

    hud.RoomInfo->Owner().SetActive(true);
    hud.PauseButton->SetActive(true);
    co_yield BeginFight(std::string(FirstRoundTitle));
}

Routine GameplayController::RoundEndRoutine()
{
    co_yield CollectRewards("Wave completed!");
    // The step to the next wave has to precede the HUD refresh and RoundTitle, as both are to show
    // the coming round and not the one just won.
    m_room->ProceedToNextWave();
    Binder::GameplayHud->RefreshRoomInfo();
    co_yield BeginFight(RoundTitle());
}

Routine GameplayController::HeroDeathRoutine()
{
    // A negative index means that no hero has health left, and the room ends. Otherwise the next
    // hero takes over and the fight resumes.
    const int nextHero = m_room->GetFirstPersistentHeroWithHpRemaining();
    if (nextHero < 0)
    {
        m_room->TriggerEnd(false, false);
        co_return;
    }

    // The switch comes first because the explosion is centred on the new main hero and takes its
    // radius from that hero's attack range. Clearing projectiles and pushing the enemies back
    // gives the newcomer room.
    m_room->TrySwitchMainHero(nextHero, true);
    m_room->RequestDestroyProjectiles(ActiveGameplay::AllTeams);
    m_room->TriggerExplosion({.Position = m_room->MainHero->Position(),
                              .Radius = m_room->MainHero->GetAttackRange(false),
                              .AffectedTeam = Config::ConfigGameplay::EnemyTeam,
                              .Force = Config::ConfigGameplay::ExplosionForce,
                              .Silent = true});
    co_yield WaitRealSeconds{0.35f};
    m_room->ChangeGameplayState(GameplayState::Action);
}

Routine GameplayController::VictoryRoutine()
{
    co_yield CollectRewards("Stage completed!");
    co_yield OpenExits();
    // A recording just goes on.
    if (GameLogic::EditorDebugParameters())
        co_return;
    co_yield AwaitExit();

    // Both must hold for the run to be over. The last round of an earlier room, for example, still
    // leads on to another room.
    if (!m_room->IsLastRoom() || !m_room->IsLastRound())
    {
        EnqueueNextRoom();
        co_return;
    }
    // AwaitExit also ends when no portal is open, so the portal is tried again here, and the hero
    // is removed only if one responds.
    if (m_room->TryTriggerOpenPortal())
        m_room->MainHero->RequestDestroy();
    co_yield WaitWhile(MenusAreUp);
    co_yield GameplayEndCeremony::Open(*m_room);
    Binder::GameplayHud->SetBottomBarVisibility(false);
    co_yield WaitRealSeconds{ContinueButtonDelay};
    Binder::GameplayHud->ContinueButton->SetActive(true);
}

Routine GameplayController::DefeatRoutine()
{
    Binder::GameplayHud->SetBottomBarVisibility(false);
    // A lesson of the training would go on otherwise, with its prompt over the summary.
    Binder::TutorialSystem->ResetAll();
    co_yield TutorialRoutine::WaitAndCloseTutorialMenu();
    // A player who chose to leave gets the summary directly, without the announcement or the
    // button.
    if (m_room->ManualExit)
    {
        co_yield GameplayEndCeremony::Open(*m_room);
        co_return;
    }

    Binder::GameplayView->GameplayCamera->SetFollowTarget(nullptr);
    // Without a fade-out the word stays up while the button appears.
    Announce("Defeat", 0.4f, false);
    co_yield WaitRealSeconds{ContinueButtonDelay};
    Binder::GameplayHud->ContinueButton->SetActive(true);
}

bool GameplayController::OffersStarterPowerup() const
{
    const App::RuntimeDebugParameters* recording = GameLogic::EditorDebugParameters();
    // A recording can switch the offer off, but cannot move it to a later room or round.
    return m_room->RoomNumber() == 1 && m_room->RoundNumber() == 1 && (!recording || recording->StarterPowerupEnabled);
}

std::string GameplayController::RoundTitle() const
{
    // The first round is tested before the boss, so a boss wave in round 1 still gets the opening
    // title.
    if (m_room->RoundNumber() == 1)
        return std::string(FirstRoundTitle);
    return m_room->GetCurrentRoundInstance()->HasBossWave() ? "Boss wave!"
                                                            : fmt::format("Wave {}", m_room->RoundNumber());
}

Routine GameplayController::BeginFight(std::string announcement)
{
    Announce(announcement, Tuning().AnnouncementStayDurationWaveIncoming);
    // The breather counts from the start of the announcement, not from its end.
    co_yield WaitRealSeconds{Config::ConfigGameplay::EnemyWaveBreatherDuration};
    m_room->ChangeGameplayState(GameplayState::Action);
}

// Coins come by themselves; the rest the player must fetch, and choose a powerup for each one picked up.
Routine GameplayController::CollectRewards(std::string announcement)
{
    // Shots still in the air are cleared before the rewards appear, so none can hit the hero while
    // collecting.
    m_room->RequestDestroyProjectiles(ActiveGameplay::AllTeams);
    m_room->SpawnRoundEndRewards(m_room->LastKilledEnemyPos);
    co_yield WaitRealSeconds{0.1f};

    Announce(announcement, Tuning().AnnouncementStayDurationWaveCompleted);
    co_yield WaitWhile(RewardsAreLanding);
    // The pull is repeated each frame, so a coin that could not be activated yet gets another try.
    while (m_room->CountAliveCollectibles(CollectibleType::Coin) > 0 || PowerupIsInFlight())
    {
        PullInCoins();
        co_yield NextFrame{};
    }
    co_yield WaitRealSeconds{0.4f};

    co_yield WaitWhile(RewardsAreUnclaimed);
    co_yield WaitRealSeconds{0.5f};
}

void GameplayController::PullInCoins() const
{
    for (GameLogic::Collectible* collectible : m_room->Collectibles)
    {
        // Activated coins are already on their way and are left alone, though they count as alive
        // in the caller's loop until they are gone.
        if (collectible->Type == CollectibleType::Coin && collectible->IsAlive() && !collectible->IsActivated)
            collectible->TryActivate(*m_room->MainHero);
    }
}

Routine GameplayController::OpenExits()
{
    for (const GameLogic::EnvBlock* block : m_room->EnvBlocks)
    {
        if (!block->IsPortal || block->GetPortal()->IsEntrance)
            continue;
        // The pause before each exit makes them open in turn: three exits open after about 0.06,
        // 0.12 and 0.18 seconds.
        co_yield WaitRealSeconds{0.06f};
        block->GetPortal()->Open();
    }
}

Routine GameplayController::AwaitExit()
{
    co_yield WaitRealSeconds{0.9f};
    // The count keeps a room without an open exit from waiting forever.
    while (m_room->CountOpenPortals() > 0 && !m_room->TryTriggerOpenPortal())
        co_yield NextFrame{};
}

void GameplayController::EnqueueNextRoom() const
{
    const auto [stage, room] = m_room->GetNextStageAndRoomNumber();
    // Queued as a room of this run, so the persistent hero data is kept.
    StartGameplayTransition::EnqueueRoomOfThisRun({.Episode = m_room->EpisodeNumber(), .Stage = stage, .Room = room});
}

} // namespace View
