/*
 * Runs the display over a fight, from its setup to its refresh in each frame. Awake makes what
 * lasts, Reset brings the parts into their starting state for a room and activates the object
 * last, and Cleanup lets go of the controls and deactivates it. In between, Update reads the
 * controls and then refreshes buttons and markers, with timers for the hero cells and the debug
 * text. Update and the button handlers look the room up afresh instead of keeping a pointer to it.
 */
#include "menus/hud/GameplayHud.h"

#include "content/ConfigGameplay.h"
#include "content/RuntimeDebugParameters.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Text.h"
#include "engine/runtime/Runtime.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/EventBus.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/MenuSystem.h"
#include "menus/hud/widgets/DotProgressBar.h"
#include "menus/hud/widgets/OobMarkerCell.h"
#include "menus/hud/widgets/SkillButton.h"
#include "menus/hud/widgets/StatusIndicators.h"
#include "menus/stage/GameplayEndCeremony.h"
#include "presentation/flow/StartGameplayTransition.h"
#include "ui/animation/CanvasGroupAlphaFading.h"
#include "ui/animation/ImageFlashEffect.h"
#include "ui/input/CustomFloatingJoystick.h"
#include "ui/input/PointerInputController.h"
#include "ui/layer/Binder.h"
#include "ui/layer/EventBus.h"
#include "ui/widgets/FpsCounter.h"
#include "ui/widgets/IconWithText.h"

#include <fmt/format.h>

namespace View
{
namespace
{

using GameLogic::GameplayState;

// How many combat text cells Awake makes before the first one is needed.
constexpr int PrewarmedCombatTexts = 32;

} // namespace

REGISTER_COMPONENT(GameplayHud);

void GameplayHud::Describe(Fields& fields)
{
    fields("BackgroundOverlay", BackgroundOverlay);
    fields("Announcement", Announcement);
    fields("CombatTextPrototype", CombatTextPrototype);
    fields("StatusIndicators", StatusIndicators);
    fields("ContinueButton", ContinueButton);
    fields("RestartButton", RestartButton);
    fields("VirtualJoystickMove", VirtualJoystickMove);
    fields("VirtualJoystickSkill", VirtualJoystickSkill);
    fields("ShootButton", ShootButton);
    fields("GameplayButtons", GameplayButtons);
    fields("HeroCellGrid", HeroCellGrid);
    fields("DebugInfo", DebugInfo);
    fields("RoomInfo", RoomInfo);
    fields("RoomProgressBar", RoomProgressBar);
    fields("OobMarkerRoot", OobMarkerRoot);
    fields("OobMarkerPrototype", OobMarkerPrototype);
    fields("SkillButtons", SkillButtons);
    fields("FpsButton", FpsButton);
    fields("FpsCounter", FpsCounter);
    fields("DamageFlash", DamageFlash);
    fields("PauseButton", PauseButton);
    fields.Handler("OnPauseButtonClicked", &GameplayHud::OnPauseButtonClicked);
    fields.Handler("OnContinueButtonClicked", &GameplayHud::OnContinueButtonClicked);
    fields.Handler("OnRestartButtonClicked", &GameplayHud::OnRestartButtonClicked);
    fields.Handler("OnFpsButtonClicked", &GameplayHud::OnFpsButtonClicked);
    fields.Handler("OnNextHeroClicked", &GameplayHud::OnNextHeroClicked);
    fields.Handler("OnPrevHeroClicked", &GameplayHud::OnPrevHeroClicked);
}

void GameplayHud::Awake()
{
    ShootButton->OnPointerDown_.Add(this, &GameplayHud::OnShootButtonPointerDown);
    ShootButton->OnPointerUp_.Add(this, &GameplayHud::OnShootButtonPointerUp);
    // The prototypes themselves must not show.
    CombatTextPrototype->SetActive(false);
    OobMarkerPrototype->SetActive(false);
    for (int i = 0; i < PrewarmedCombatTexts; ++i)
        AddCombatTextCell();
}

void GameplayHud::OnEnable()
{
    // Paired with OnDisable, so that enabling the display again doesn't leave a handler subscribed
    // twice.
    GameLogic::Binder::EventBus->OnAmmoCountAltered.Add(this, &GameplayHud::OnAmmoCountAltered);
    Binder::EventBus->OnMenuChangeStarted.Add(this, &GameplayHud::OnMenuChangeStarted);
}

void GameplayHud::OnDisable()
{
    // Either bus may already be gone here, and then there is nothing to unsubscribe from.
    if (GameLogic::Binder::EventBus)
        GameLogic::Binder::EventBus->OnAmmoCountAltered.RemoveAll(this);
    if (Binder::EventBus)
        Binder::EventBus->OnMenuChangeStarted.RemoveAll(this);
}

Engine::Canvas& GameplayHud::Canvas() const
{
    return Owner().RequireComponent<Engine::Canvas>();
}

void GameplayHud::Initialize(Engine::Camera& menuCamera)
{
    Canvas().SetWorldCamera(&menuCamera);
    // The move stick keeps its full alpha when dimmed out, while the skill stick disappears.
    VirtualJoystickMove->SetDimmedOutAlpha(1.0f);
    VirtualJoystickMove->DragAlong = true;
    VirtualJoystickSkill->SetDimmedOutAlpha(0.0f);
    VirtualJoystickSkill->DragAlong = false;
}

void GameplayHud::Reset(const GameLogic::ActiveGameplay& room)
{
    Canvas().SetEnabled(true);
    BackgroundOverlay->SetTransparent(true);
    ContinueButton->SetActive(false);
    RestartButton->SetActive(false);
    // A hero who shoots automatically needs no shoot button.
    ShootButton->Owner().SetActive(!Config::ConfigGameplay::HeroAutomaticShooting);
    ReconstructOobMarkers(room);
    // Both flags start as released. A key still held from before then looks like a new press to
    // ReadAimButton, which writes it to the simulation again.
    m_virtualShootButtonPressed = false;
    m_physicalShootButtonPressed = false;
    HideAnnouncement();
    ReconstructSkillButtons();
    RefreshDebugInfo(room);
    RefreshFpsButton();
    RefreshRoomInfo();
    FpsCounter->Owner().SetActive(Config::ConfigGameplay::ShowDebugInfo());
    // Replaces any skill direction left in the simulation with the one the stick has now.
    SyncSkillJoystickState(false);

    // Without these parameters everything shows; with them, the pause button and the wave counter
    // follow their setting.
    const App::RuntimeDebugParameters* recording = GameLogic::EditorDebugParameters();
    const bool showsChrome = !recording || recording->ShowOtherHudElements;
    PauseButton->SetActive(showsChrome);
    RoomInfo->Owner().SetActive(showsChrome);
    // Comes last, so that the display appears with its parts already set.
    Owner().SetActive(true);
}

void GameplayHud::Cleanup()
{
    HideAnnouncement();
    // The cells are cleaned and hidden but stay in the list, ready for the next room.
    for (CombatTextMenu* cell : m_combatTextCells)
    {
        cell->CleanUpForReuse();
        cell->Hide();
    }
    for (OobMarkerCell* marker : m_oobCells)
        marker->Clear();
    // Must come before the deactivation, so that the sticks and the shoot button are released
    // while they are still active.
    LetGoOfControls();
    Owner().SetActive(false);
}

void GameplayHud::Update()
{
    const GameLogic::ActiveGameplay* room = GameLogic::FindActiveGameplay();
    if (!room)
        return;
    // Unscaled time keeps the refresh timers running when game time is slowed or stopped.
    const float dt = Engine::Time::UnscaledDelta();

    m_heroCellAutoRefreshTimer -= dt;
    // RefreshHeroCells sets the timer again itself, and OnAmmoCountAltered sets it to zero to get
    // a refresh in the next Update.
    if (m_heroCellAutoRefreshTimer <= 0.0f)
        RefreshHeroCells();
    ReadControls(*room);
    m_debugInfoAutoRefreshTimer -= dt;
    if (m_debugInfoAutoRefreshTimer <= 0.0f)
        RefreshDebugInfo(*room);
    for (const Handle<SkillButton>& button : SkillButtons)
        button->Refresh(dt);
    RefreshOobMarkers();
}

void GameplayHud::OnPauseButtonClicked()
{
    const GameLogic::ActiveGameplay* room = GameLogic::FindActiveGameplay();
    if (!room || Binder::MenuSystem->InTransition())
        return;
    const GameplayState state = room->GameplayState;
    // There is nothing to pause before the fight has a state, nor once the hero has died or the
    // fight is lost.
    if (state != GameplayState::UNSPECIFIED && state != GameplayState::HeroDeath && state != GameplayState::Defeat)
        Binder::MenuSystem->TransitionToMenu(MenuType::InstantPopupMenu, MenuContentType::PauseMenuContent);
}

void GameplayHud::OnContinueButtonClicked()
{
    // A click in the middle of a menu transition is dropped.
    if (!Binder::MenuSystem->InTransition())
        GameplayEndCeremony::Open(*GameLogic::FindActiveGameplay());
}

void GameplayHud::OnRestartButtonClicked()
{
    // Needs a running room: its episode and stage are handed on, so the new run starts on the same
    // stage.
    const GameLogic::ActiveGameplay& room = *GameLogic::FindActiveGameplay();
    StartGameplayTransition::EnqueueNewRun(room.EpisodeNumber(), room.StageNumber());
}

void GameplayHud::OnFpsButtonClicked()
{
    Engine::Runtime& runtime = Engine::Runtime::Get();
    // 60 becomes 30, and every other rate, such as 30 or 120, becomes 60.
    runtime.SetTargetFrameRate(runtime.TargetFrameRate() == 60 ? 30 : 60);
    RefreshFpsButton();
}

void GameplayHud::RefreshFpsButton() const
{
    // Read back from the runtime, so the label shows the rate that is really set, whoever set it.
    FpsButton->Text->SetText(fmt::format("{} FPS", Engine::Runtime::Get().TargetFrameRate()));
}

} // namespace View
