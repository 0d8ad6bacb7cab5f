/*
 * Turns sticks, screen buttons, keys and gamepad into three simulation inputs: the aim flag, the
 * move vector and the skill vector. ReadControls polls keys, pad and movement in each Update,
 * while the shoot button reports through pointer events and the skill stick through
 * SyncSkillJoystickState. Both sticks pass through Steer, which applies the dead zone and turns
 * the direction to suit the camera. The aim flag has two sources, each with its own pressed flag,
 * so that an idle one doesn't overwrite the other. The skill buttons' contents are also chosen
 * here, from the hero and the active powerups.
 */
#include "content/ConfigGameplay.h"
#include "content/RuntimeDebugParameters.h"
#include "content/combat/ConfigSkills.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Runtime.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameplaySystem.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/MenuSystem.h"
#include "menus/hud/GameplayHud.h"
#include "menus/hud/widgets/SkillButton.h"
#include "presentation/camera/GameplayCamera.h"
#include "presentation/views/GameplayView.h"
#include "ui/input/CustomFloatingJoystick.h"
#include "ui/input/PointerInputController.h"
#include "ui/layer/Binder.h"
#include "ui/layer/EventBus.h"
#include "ui/layer/InputSystem.h"

namespace View
{
namespace
{

using Engine::Input;
using Engine::Key;
using GameLogic::PowerupType;
using GameLogic::SkillType;

// A skill stick pushed less than this counts as not pushed; the move stick takes its limit from
// the config.
constexpr float SkillStickDeadZone = 0.2f;
/// By the place of the skill button that each one clicks.
constexpr std::array<std::string_view, 2> SkillInputs{"XboxX", "XboxA"};

GameLogic::GameplaySystem& Simulation()
{
    return *GameLogic::Binder::GameplaySystem;
}

/// Turns the stick's indicator, and gives the direction in the room: at most 1 long, and zero inside the dead zone.
Vector3 Steer(CustomFloatingJoystick& stick, Vector2 input, float deadZone)
{
    const bool pushed = Length(input) >= deadZone;
    Engine::Image& indicator = stick.DirectionalIndicator();
    indicator.SetEnabled(pushed);
    if (!pushed)
        return {};

    // The indicator turns on the screen, from straight up: input (0, 1) gives no rotation. The
    // camera's rotation affects only the returned direction.
    indicator.GetTransform().SetLocalRotation(Engine::Euler(0.0f, 0.0f, Engine::SignedAngle(Vector2(0, 1), input)));
    const GameplayCamera& camera = *Binder::GameplayView->GameplayCamera;
    // Screen up becomes the room's z axis, so (0, 1) enters as (0, 0, 1). The clamp keeps a
    // diagonal on the keys, (1, 1) with length 1.41, from being faster than a straight push;
    // shorter input keeps its length.
    return Engine::ClampLength(camera.RotateDirToMatchCameraRandomRotation({input.x, 0.0f, input.y}), 1.0f);
}

// The first button takes the hero's first skill, the second a powerup's. With both powerups active
// Barrage wins, as it is tested first. NONE leaves the button hidden.
SkillType SkillForButton(std::size_t index, const GameLogic::ActiveGameplay& room)
{
    const std::vector<SkillType>& own = room.MainHero->Template->Skills;
    if (index == 0 && !own.empty())
        return own.front();
    if (index == 1 && room.IsPowerupActive(PowerupType::Barrage1))
        return SkillType::Barrage;
    if (index == 1 && room.IsPowerupActive(PowerupType::Sawblade1))
        return SkillType::Sawblade;
    return SkillType::NONE;
}

/// A key must not reach a button that a finger could not. A tutorial's prompt is the one menu that covers nothing.
bool CanBeReached(const SkillButton& button)
{
    // The stack must hold nothing but the prompt: 0 menus without one, 1 with it. A pause menu
    // over a prompt makes 2, and the key is ignored.
    const MenuSystem& menus = *Binder::MenuSystem;
    const int prompts = menus.IsMenuTypeInActiveStack(MenuType::TutorialMenu) ? 1 : 0;
    return button.Owner().IsActiveInHierarchy() && Binder::InputSystem->InputEnabled() &&
           menus.GetActiveMenuStackSize() == prompts;
}

void ReadMarketingScreenToggle()
{
    MenuSystem& menus = *Binder::MenuSystem;
    if (menus.InTransition() || !(Input::KeyDown(Key::K) || Input::ButtonDown("XboxB")))
        return;
    // The same key closes the screen only while it is on top; otherwise it opens it.
    if (menus.GetTopmostActiveMenuType() == MenuType::MarketingScreen)
        menus.ReturnToPreviousMenu();
    else
        menus.TransitionToMenu(MenuType::MarketingScreen, MenuContentType::NONE);
}

} // namespace

void GameplayHud::ReadControls(const GameLogic::ActiveGameplay& room)
{
    // While the room has no state, all three inputs are cleared in every frame, so nothing held
    // earlier reaches the simulation.
    if (room.GameplayState == GameLogic::GameplayState::UNSPECIFIED)
    {
        Simulation().PlayerInputAimButtonPressed = false;
        Simulation().PlayerInputMoveVector = {};
        Simulation().PlayerInputSkillVector = {};
    }
    else
    {
        ReadHeroSwitching();
        ReadAimButton();
        ReadSkillButtons();
        ReadMovement();
    }
    if (Engine::Runtime::Get().IsEditor())
        ReadMarketingScreenToggle();
}

void GameplayHud::ReadHeroSwitching()
{
    if (Input::KeyDown(Key::Tab) || Input::ButtonDown("XboxRB"))
        OnNextHeroClicked();
    if (Input::ButtonDown("XboxLB"))
        OnPrevHeroClicked();
}

void GameplayHud::ReadAimButton()
{
    // Written only on a change, since the button on the screen shares the field.
    const bool held = Input::GetAxis("XboxLT") > 0.0f || Input::GetAxis("XboxRT") > 0.0f || Input::KeyHeld(Key::Space);
    // The exchange stores the new state and returns the old one. Holding Space for three frames
    // writes true once, and letting go writes false once.
    if (std::exchange(m_physicalShootButtonPressed, held) != held)
        Simulation().PlayerInputAimButtonPressed = held;
}

void GameplayHud::ReadSkillButtons() const
{
    for (std::size_t i = 0; i < SkillInputs.size(); ++i)
    {
        // The bounds check in at() also covers the plain index below. It runs only once the button
        // is down.
        if (Input::ButtonDown(SkillInputs[i]) && CanBeReached(*SkillButtons.at(i)))
            SkillButtons[i]->OnClick();
    }
}

void GameplayHud::ReadMovement() const
{
    const float deadZone = Config::ConfigGameplay::VirtualJoystickMoveWindow.Min;
    const Vector2 onScreen = VirtualJoystickMove->Direction();
    // The stick on the screen wins as soon as it leaves exact zero, even inside the dead zone;
    // only then are the axes ignored.
    const bool usesAxes = onScreen == Vector2();
    const Vector2 input = usesAxes ? Vector2(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")) : onScreen;
    Simulation().PlayerInputMoveVector = Steer(*VirtualJoystickMove, input, deadZone);

    // The stick on the screen says so by itself.
    if (usesAxes && Length(input) >= deadZone)
        Binder::EventBus->PlayerGameplayInput();
}

void GameplayHud::SyncSkillJoystickState(bool forceDisable)
{
    const Vector2 input = forceDisable ? Vector2() : VirtualJoystickSkill->Direction();
    // Only the direction is passed on: pushes of 0.3 and 0.9 give the same vector. A disabled
    // stick is fed zero, which also turns its indicator off.
    Simulation().PlayerInputSkillVector = Normalized(Steer(*VirtualJoystickSkill, input, SkillStickDeadZone));
}

void GameplayHud::OnShootButtonPointerDown(const Engine::PointerEvent&)
{
    m_virtualShootButtonPressed = true;
    Simulation().PlayerInputAimButtonPressed = true;
}

void GameplayHud::OnShootButtonPointerUp(const Engine::PointerEvent&)
{
    // A release without a press on this button changes nothing, so letting go of the controls
    // doesn't end an aim that a key holds.
    if (std::exchange(m_virtualShootButtonPressed, false))
        Simulation().PlayerInputAimButtonPressed = false;
}

void GameplayHud::OnMenuChangeStarted(MenuType source, MenuContentType, MenuType target, MenuContentType)
{
    // A menu change that leaves input on doesn't interrupt a stick in use.
    if (Binder::MenuSystem->InputShouldBeDisabledBetweenTransition(source, target))
        CancelJoysticks();
}

void GameplayHud::CancelJoysticks() const
{
    VirtualJoystickMove->CancelInput();
    VirtualJoystickSkill->CancelInput();
}

void GameplayHud::LetGoOfControls() const
{
    CancelJoysticks();
    // Ends a press whose real release may not arrive once the button is hidden.
    ShootButton->OnPointerUp({});
}

void GameplayHud::SetBottomBarVisibility(bool visible)
{
    const App::RuntimeDebugParameters* recording = GameLogic::EditorDebugParameters();
    const bool shown = visible && (!recording || recording->ShowControls);
    GameplayButtons->SetActive(shown);
    VirtualJoystickMove->Owner().SetActive(shown);
    VirtualJoystickSkill->Owner().SetActive(shown);
    // Tests `visible` and not `shown`: controls hidden only by the debug parameters are not
    // released.
    if (!visible)
        LetGoOfControls();
}

void GameplayHud::ReconstructSkillButtons()
{
    const GameLogic::ActiveGameplay* room = GameLogic::FindActiveGameplay();
    GameLogic::Character* hero = room ? room->MainHero : nullptr;
    for (std::size_t i = 0; i < SkillButtons.size(); ++i)
    {
        // The hero is checked first because SkillForButton reads through MainHero. Without a
        // living hero every button is hidden.
        const SkillType skill = hero && hero->IsAlive() ? SkillForButton(i, *room) : SkillType::NONE;
        const bool hasSkill = skill != SkillType::NONE;
        // Unused buttons are initialized too, with a null hero and no skill.
        SkillButtons[i]->Initialize(hasSkill ? hero : nullptr, skill, *this,
                                    Config::ConfigSkills::ManualTargetingEnabled);
        SkillButtons[i]->Owner().SetActive(hasSkill);
    }
}

} // namespace View
