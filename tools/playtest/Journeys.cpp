/*
 * Leads the game from one known screen to the next by tapping, pressing keys and waiting for the
 * screen that must follow. The longer journeys fit together, each starting where the one before it
 * ends, and BecomeVeteran chains them in the order that a new player meets them. A caller must
 * therefore be on the right screen before it starts one.
 */
#include "playtest/Journeys.h"

#include "campaign/GameState.h"
#include "engine/canvas/ScreenPoints.h"
#include "menus/frame/MenuContentResources.h"
#include "menus/frame/MenuSystem.h"
#include "menus/rewards/ResourceHud.h"
#include "menus/screens/CharacterMenuContent.h"
#include "menus/tutorials/TutorialHand.h"
#include "ui/layer/Binder.h"
#include "ui/widgets/RewardCell.h"

namespace Playtest
{
namespace
{

using enum View::MenuContentType;
using View::MenuType;

bool HasLearnt(std::string_view tutorialId)
{
    return GameLogic::LoadedPlayer().Tutorials.HasCompletedTutorial(tutorialId);
}

} // namespace

void FollowTutorialHand(Tester& tester)
{
    // The hand is placed in the menu camera's world, so its position is projected to the screen
    // first. While it is hidden nothing is tapped, which lets a caller try on every frame.
    const View::TutorialHand& hand = *View::Binder::ResourceHud->TutorialHand;
    if (hand.Owner().IsActiveInHierarchy())
        tester.TapAt(
            Engine::WorldToScreenPoint(&View::Binder::MenuSystem->MenuCamera(), hand.GetTransform().Position()));
}

const Engine::RectTransform& ItemCell(GameLogic::ItemType type)
{
    const auto& menu = View::Binder::MenuContentResources->GetContent<View::CharacterMenuContent>(CharacterMenuContent);
    return Engine::RectTransform::Of(menu.GetItemCell(type)->Owner());
}

bool IsFighting()
{
    const GameLogic::ActiveGameplay* room = GameLogic::FindActiveGameplay();
    // A menu on top of a running fight makes this false, the pause menu for one.
    return room && room->GameplayState == GameLogic::GameplayState::Action && IsOnTop(MenuType::NONE);
}

void PlayTraining(Tester& tester, Pilot& pilot)
{
    tester.WaitUntil("the terms", [] { return Tester::FindButton("Accept"); });
    tester.Look("terms");
    tester.Tap("Accept");

    // A player reads each prompt before he acts on it.
    int prompts = 0;
    bool wasPrompting = false;
    pilot.PlayUntil(
        "the end of the training", [] { return HasLearnt("T007"); },
        [&]
        {
            const bool prompting = IsOnTop(MenuType::TutorialMenu);
            // The exchange stands first because it must run on every frame. Only the change from
            // no prompt to a prompt counts: no, yes, yes, no, yes gives training-1 on the second
            // frame and training-2 on the fifth.
            if (!std::exchange(wasPrompting, prompting) && prompting)
                tester.Look(fmt::format("training-{}", ++prompts));
        });
}

void GiveUpStage(Tester& tester)
{
    tester.Press(Engine::Key::Escape);
    tester.WaitFor(PauseMenuContent);
    tester.Look("pause");
    tester.Tap("Quit");
    tester.WaitFor(ConfirmationPopupContent);
    tester.Look("give-up");
    tester.Tap("OK");
    tester.WaitFor(GameplayEndCeremony);
}

void ReturnToMainMenu(Tester& tester)
{
    tester.Tap("Continue");
    tester.WaitFor(MainMenuContent);
    tester.Look("rewards-fly");
    // Later checks compare what the player holds, so nothing may still be on its way to him.
    tester.WaitUntil("the rewards", [] { return GameLogic::LoadedPlayer().Rewards.UnclaimedRewards.empty(); });
}

void PlayUpgradeTutorial(Tester& tester)
{
    tester.WaitFor(FeatureUnlockPopupContent);
    tester.Look("upgrading-unlocked");
    tester.Tap("OK");

    // The first two taps each open the next screen in the list; the third is made in the item
    // popup.
    for (const View::MenuContentType screen : {MainMenuContent, CharacterMenuContent, ItemPopupContent})
    {
        tester.WaitFor(screen);
        tester.Look(fmt::format("upgrade-tutorial-{}", EnumName(screen)));
        FollowTutorialHand(tester);
    }
    tester.WaitUntil("the end of the upgrade tutorial", [] { return HasLearnt("T020C"); });

    tester.GoBackTo(CharacterMenuContent);
    tester.GoBackTo(MainMenuContent);
}

void BecomeVeteran(Tester& tester, Pilot& pilot)
{
    PlayTraining(tester, pilot);
    // Training is over as soon as its last lesson is recorded, which may be before there is a
    // fight to give up.
    pilot.PlayUntil("the first wave", IsFighting);
    GiveUpStage(tester);
    ReturnToMainMenu(tester);
    PlayUpgradeTutorial(tester);
}

void StartStage(Tester& tester, Pilot& pilot)
{
    tester.Tap("Play");
    pilot.PlayUntil("the first wave", IsFighting);
}

} // namespace Playtest
