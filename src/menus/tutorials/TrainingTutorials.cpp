/*
 * Scripts the training lessons as coroutines that steer the running room: they spawn targets or
 * coins, open a prompt, and poll once per frame until the player has done what was asked. State
 * passes from lesson to lesson, so their order matters. T004 leaves its enemies alive and the hero
 * unable to attack, T005 gives the attack back and drops a reward once the enemies are dead, and
 * T006 waits until that reward is dealt with. T004 and T007 share TeachSkill, which works with
 * TutorialSystem to notice the start of the skill.
 */
#include "menus/tutorials/TrainingTutorials.h"

#include "campaign/profile/Player.h"
#include "content/ConfigGameplay.h"
#include "content/characters/CharacterId.h"
#include "core/extensions/VectorExtensions.h"
#include "engine/canvas/Canvas.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameplaySystem.h"
#include "gameplay/room/ActiveGameplay.h"
#include "menus/frame/MenuSystem.h"
#include "menus/frame/TutorialMenu.h"
#include "menus/hud/GameplayHud.h"
#include "menus/hud/widgets/SkillButton.h"
#include "menus/tutorials/TutorialHand.h"
#include "menus/tutorials/TutorialSystem.h"
#include "presentation/views/GameplayView.h"
#include "ui/input/CustomFloatingJoystick.h"
#include "ui/layer/Binder.h"

namespace View
{

using GameLogic::CollectibleType;
using GameLogic::SkillType;

namespace
{

// Needs a running stage, as the pointer is not checked. The room is looked up afresh on each call,
// so no reference to it is kept while a script is suspended.
GameLogic::ActiveGameplay& Room()
{
    return *GameLogic::FindActiveGameplay();
}

GameLogic::Character& Hero()
{
    return *Room().MainHero;
}

void SetPaused(bool paused)
{
    GameLogic::Binder::GameplaySystem->IsPaused = paused;
}

bool EnemiesRemain()
{
    return Room().CountAliveCharacters(Config::ConfigGameplay::EnemyTeam, true) > 0;
}

bool PickupsAreInTheAir()
{
    const GameplayView& view = *Binder::GameplayView;
    return view.ActivePowerupPickupAnimations() > 0 || view.CountCollectiblesBeingSpawned(CollectibleType::NONE) > 0;
}

/// The back key can pause between two prompts. A lesson must not go on over that menu, nor take the input from it.
Routine AwaitClosedMenus()
{
    while (!Binder::MenuSystem->IsSettled())
        co_yield NextFrame{};
}

// Ends when the prompt has opened, not when the player has obeyed it; the calling script does that
// waiting. The parameters come by value because the coroutine goes on after a caller's temporary
// is gone.
Routine OpenPrompt(TutorialMenu::InputParameters prompt)
{
    co_yield AwaitClosedMenus();
    // The hand is placed once, so its target must already stand where the layout will put it.
    Engine::Canvas::ForceUpdateCanvases();
    const RoutineHandle opening =
        Binder::MenuSystem->WaitAndTransitionToNewMenu(MenuType::TutorialMenu, MenuContentType::NONE, prompt);
    co_yield opening;
}

Routine PromptToDo(const char* id, const char* title)
{
    return OpenPrompt({.TutorialId = id, .Title = title});
}

Routine PromptToMove(const char* id, const char* title)
{
    return OpenPrompt({.TutorialId = id,
                       .Title = title,
                       .TutorialHandTarget = Binder::GameplayHud->VirtualJoystickMove->Background,
                       .TutorialHandMoveAlongCircle = true,
                       .TutorialHandAlwaysPressed = true});
}

Routine PromptToPress(const char* id, const char* title, const SkillButton& button)
{
    return OpenPrompt({.TutorialId = id, .Title = title, .TutorialHandTarget = &button.RectTm()});
}

/// Freezes the room until the player starts the button's skill, and no other. The prompt stays up.
Routine TeachSkill(const char* id, const char* title, const SkillButton* button, TutorialInputCaptureState* input)
{
    // A closing pause menu sets IsPaused to false in its cleanup, which would undo the freeze
    // below, so the menus must be gone first.
    co_yield AwaitClosedMenus();
    const SkillType skill = button->SkillType();
    TutorialSystem& tutorials = *Binder::TutorialSystem;
    input->SetBlocking(true);
    SetPaused(true);
    Hero().AllowedOnlyToExecuteSkill = skill;
    Hero().ResetSkills();

    // Before the prompt: a skill that is started while it fades in must count too.
    tutorials.PendingHeroSkillActivation = skill;
    co_yield PromptToPress(id, title, *button);
    input->SetBlocking(false);
    // TutorialSystem clears the field when the main hero reaches the start step of this very
    // skill; other skills and other characters leave it standing.
    while (tutorials.PendingHeroSkillActivation != SkillType::NONE)
        co_yield NextFrame{};

    // Only the hand goes. The caller closes the prompt when its lesson allows.
    static_cast<TutorialMenu*>(Binder::MenuSystem->GetSharedMenuObject(MenuType::TutorialMenu))->TutorialHand->Hide();
    Hero().AllowedOnlyToExecuteSkill = SkillType::NONE;
    SetPaused(false);
}

// Interrupt ends what the hero is doing now, and the flag stops further attacks. The flag outlasts
// this call: T005 and T007 set it back themselves.
void HoldFire()
{
    Hero().Interrupt();
    Hero().PreventAttacking = true;
}

/// A few steps from the hero: one in the middle, and the others on either side of it.
Routine SpawnSparringPartners(int count)
{
    App::IRandom& random = *Room().Random;
    const Vector3 direction = Normalized(random.InsideUnitCircleXz());
    // The centre is fixed once, while the facing below uses the hero's position at each spawn,
    // since he may move during the pauses between them.
    const Vector3 centre = Hero().Position() + direction * random.Range(2.0f, 4.0f);
    float yaw = random.Range(0.0f, 360.0f);

    for (int i = 0; i < count; ++i)
    {
        // The step grows with i. From a start of 10 degrees, the second enemy stands at 100 and
        // the third at 280, so those two are on opposite sides of the first, each 2 units away.
        yaw += 90.0f * static_cast<float>(i);
        const Vector3 offset = i == 0 ? Vector3() : Engine::AngleAxis(yaw, Axis::Up) * Axis::Forward * 2.0f;
        // The random spot may lie where nobody can walk, so it is moved to the nearest walkable
        // point. The facing is worked out from the moved position.
        const Vector3 position = Room().AdjustToNearestWalkableGraphPoint(centre + offset);
        const Quaternion facing = Engine::LookRotation(App::XzVector3DirectionTo(position, Hero().Position()));
        Room().SpawnCharacter(GameLogic::CharacterId::Minion000Grid, Config::ConfigGameplay::EnemyTeam, position,
                              facing, nullptr, false, 0);
        co_yield WaitRealSeconds{0.1f};
    }
}

void SpawnRingOfCoins()
{
    // Gives 12 coins, at 0, 30 and so on up to 330 degrees. The ring has a radius of 3.5 around
    // the world origin, not around the hero.
    for (int degrees = 0; degrees < 360; degrees += 30)
    {
        const Vector3 position = Engine::AngleAxis(static_cast<float>(degrees), Axis::Up) * Axis::Forward * 3.5f;
        Room().SpawnCollectible(CollectibleType::Coin, {}, position, Axis::Forward, 0.0f);
    }
}

} // namespace

// Chains the lessons through the profile: T003 needs T002, T004 needs T003, and so on. T002 needs
// T001, which has no script, so TutorialSystem completes that id as soon as it is triggered.
bool TrainingTutorial::IsTriggerConditionMet(const GameLogic::Player& player) const
{
    return player.Tutorials.HasCompletedTutorial(m_previousId);
}

Routine T002::Run(TutorialInputCaptureState&) const
{
    co_yield WaitRealSeconds{0.45f};
    Routine prompt = OpenPrompt(
        {.TutorialId = "T002", .IsModal = true, .Title = "Hold your device like this!", .Prompt = "Tap to continue"});
    co_yield std::move(prompt);
    // Nothing here closes this prompt; the script waits until it has left the stack. The
    // transition test keeps the loop from ending while the stack is still changing.
    while (Binder::MenuSystem->InTransition() || Binder::MenuSystem->IsMenuTypeInActiveStack(MenuType::TutorialMenu))
        co_yield NextFrame{};
}

Routine T003::Run(TutorialInputCaptureState&) const
{
    co_yield PromptToMove("T003", "Use joystick to move");
    while (!Room().HeroTeamHasPerformedAction)
        co_yield NextFrame{};
    co_yield WaitAndCloseTutorialMenu();

    SpawnRingOfCoins();
    // Coins still being spawned are waited for first, so that the prompt and the count below meet
    // a finished ring.
    while (PickupsAreInTheAir())
        co_yield NextFrame{};
    co_yield PromptToDo("T003", "Collect coins");
    while (Room().CountAliveCollectibles(CollectibleType::NONE) > 0)
        co_yield NextFrame{};
    co_yield WaitAndCloseTutorialMenu();
    co_yield WaitRealSeconds{0.4f};
}

Routine T004::Run(TutorialInputCaptureState& input) const
{
    HoldFire();
    co_yield SpawnSparringPartners(3);

    GameplayHud& hud = *Binder::GameplayHud;
    // The button must be active before TeachSkill, which points the hand at it.
    hud.GameplayButtons->SetActive(true);
    hud.SkillButtons[0]->Owner().SetActive(true);
    // Lets go of a stick the player may still be holding before the input is blocked.
    hud.VirtualJoystickMove->CancelInput();
    co_yield TeachSkill("T004", "Dash to evade enemies", hud.SkillButtons[0].Get(), &input);
    co_yield WaitAndCloseTutorialMenu();
    // The dash has to run its course before the lesson ends, because T005 begins by freezing the
    // room.
    while (Hero().IsExecutingSkill())
        co_yield NextFrame{};
}

Routine T005::Run(TutorialInputCaptureState&) const
{
    co_yield AwaitClosedMenus();
    SetPaused(true);
    Binder::GameplayHud->VirtualJoystickMove->CancelInput();
    co_yield PromptToMove("T005", "Approach enemies to shoot");
    // Set only once the prompt is up, so input given while it opens does not count. TutorialSystem
    // clears it on the next gameplay input.
    Binder::TutorialSystem->PendingPlayerGameplayInput = true;
    while (Binder::TutorialSystem->PendingPlayerGameplayInput)
        co_yield NextFrame{};
    co_yield WaitAndCloseTutorialMenu();

    SetPaused(false);
    Hero().PreventAttacking = false;
    // The reward below drops where the last enemy fell, so that place is final only when no enemy
    // remains.
    while (Binder::GameplayView->CountCharactersBeingAnimated() > 0 || EnemiesRemain())
        co_yield NextFrame{};
    Room().SpawnRoundEndRewards(Room().LastKilledEnemyPos, 1);
    while (PickupsAreInTheAir())
        co_yield NextFrame{};
}

Routine T006::Run(TutorialInputCaptureState& input) const
{
    // The reward may be still spawning, lying on the floor, flying to the hero or waiting to be
    // claimed, and a menu may be open. The lesson goes on only in a frame where none of these
    // holds.
    while (Room().UnclaimedPowerups > 0 || Room().CountAliveCollectibles(CollectibleType::Powerup) > 0 ||
           PickupsAreInTheAir() || !Binder::MenuSystem->IsSettled())
        co_yield NextFrame{};
    // Nothing here lifts the block: RunTutorial clears it when the script ends, half a second
    // later.
    input.SetBlocking(true);
    co_yield WaitRealSeconds{0.5f};
}

Routine T007::Run(TutorialInputCaptureState& input) const
{
    co_yield AwaitClosedMenus();
    const SkillButton& button = *Binder::GameplayHud->SkillButtons[1];
    input.SetBlocking(true);
    HoldFire();
    // Set before the enemies appear, so that the dash cannot be used during the spawning.
    // TeachSkill sets the same limit again and lifts it after the skill has started.
    Hero().AllowedOnlyToExecuteSkill = button.SkillType();
    co_yield SpawnSparringPartners(2);
    while (Binder::GameplayView->CountCharactersBeingAnimated() > 0)
        co_yield NextFrame{};

    co_yield TeachSkill("T007", "Use skills to defeat enemies", &button, &input);
    // Unlike in T004, the prompt stays up through the fight and closes when the last enemy is
    // dead.
    Hero().PreventAttacking = false;
    while (EnemiesRemain())
        co_yield NextFrame{};
    co_yield WaitAndCloseTutorialMenu();
    co_yield WaitRealSeconds{0.5f};
}

} // namespace View
