/*
 * Leads the player from the main menu to the level-up button of a weapon. It unlocks upgrading,
 * announces that in a popup, and then forces three presses, each of which should open the menu
 * holding the next control, so their order is fixed. ForcePress captures one control at a time and
 * points the shared hand at it.
 */
#include "menus/tutorials/UpgradeTutorial.h"

#include "campaign/tutorials/CmdCompleteTutorial.h"
#include "campaign/tutorials/CmdUnlockItemUpgrading.h"
#include "engine/canvas/Canvas.h"
#include "menus/frame/MenuContentResources.h"
#include "menus/frame/MenuSystem.h"
#include "menus/popups/FeatureUnlockPopupContent.h"
#include "menus/rewards/ResourceHud.h"
#include "menus/screens/CharacterMenuContent.h"
#include "menus/screens/CustomButton.h"
#include "menus/screens/ItemPopupContent.h"
#include "menus/screens/MainMenuContent.h"
#include "menus/tutorials/TutorialHand.h"
#include "presentation/flow/TransitionSystem.h"
#include "ui/layer/Binder.h"
#include "ui/widgets/IconWithText.h"
#include "ui/widgets/RewardCell.h"

namespace View
{

namespace
{

Routine Announce(TutorialInputCaptureState* input)
{
    MenuSystem& menus = *Binder::MenuSystem;
    const FeatureUnlockPopupContent::InputParameters news{
        .Title = "Upgrading unlocked", .Description = "You can now manage your character and upgrade your items!"};
    // The input is off only while the popup opens, and comes back so that the player can dismiss
    // it.
    input->SetBlocking(true);
    const RoutineHandle opening =
        menus.WaitAndTransitionToNewMenu(MenuType::PopupMenu, MenuContentType::FeatureUnlockPopupContent, news);
    co_yield opening;
    input->SetBlocking(false);
    while (menus.InTransition() ||
           menus.GetTopmostActiveMenuContentType() == MenuContentType::FeatureUnlockPopupContent)
        co_yield NextFrame{};
}

/// Points at the control, lets nothing else be pressed, and waits for the menu that the press opens.
/// A control that is not there is passed over: waiting for it would leave the input off for good.
Routine ForcePress(const Component* control, const char* stepId, TutorialInputCaptureState* input)
{
    // Stays on when this routine ends, so nothing can be pressed between two steps. RunTutorial
    // lifts it after the last one.
    input->SetBlocking(true);
    if (control && control->Owner().IsActiveInHierarchy())
    {
        RectTransform& rect = RectTransform::Of(control->Owner());
        TutorialHand& hand = *Binder::ResourceHud->TutorialHand;
        // The layout must be up to date before the rectangle is read, or the hand could land
        // beside the control.
        Engine::Canvas::ForceUpdateCanvases();
        // The centre is local to the control and has to be turned into world space: a rectangle
        // from (0, 0) to (100, 40) gives (50, 20), whatever its pivot.
        hand.Show(rect.GetTransform().TransformPoint(Vector3(rect.LocalRect().Center(), 0.0f)), false, false);
        input->SetCapture(&rect);
        while (!input->IsCaptureClicked())
            co_yield NextFrame{};
        input->SetCapture(nullptr);
        hand.Hide();
    }
    // Also reached when the control was passed over. T020A is completed here and once more by
    // RunTutorial at the end.
    GameLogic::CmdCompleteTutorial::Execute(GameLogic::LoadedPlayer(), stepId);
    while (Binder::MenuSystem->InTransition())
        co_yield NextFrame{};
}

} // namespace

bool T020::IsTriggerConditionMet(const GameLogic::Player& player) const
{
    // The main menu is still on top while the screen fades into a stage.
    const bool isSettled = !Binder::MenuSystem->InTransition() && !Binder::TransitionSystem->InTransition();
    return player.Tutorials.CharacterMenuUnlocked && player.Tutorials.CanUnlockItemUpgrading(player) && isSettled &&
           Binder::MenuSystem->GetTopmostActiveMenuContentType() == MenuContentType::MainMenuContent;
}

Routine T020::Run(TutorialInputCaptureState& input) const
{
    MenuContentResources& screens = *Binder::MenuContentResources;
    // Done before the first step, so upgrading is already unlocked if the tutorial is stopped
    // halfway.
    GameLogic::CmdUnlockItemUpgrading::Execute();
    co_yield Announce(&input);
    co_yield ForcePress(screens.GetContent<MainMenuContent>(MenuContentType::MainMenuContent).UpgradeButton.Get(),
                        "T020A", &input);
    // The cell is looked up only now, after the previous step and its menu transition have ended.
    co_yield ForcePress(screens.GetContent<CharacterMenuContent>(MenuContentType::CharacterMenuContent)
                            .GetItemCell(GameLogic::ItemType::Weapon),
                        "T020B", &input);
    co_yield ForcePress(screens.GetContent<ItemPopupContent>(MenuContentType::ItemPopupContent).LevelUpButton.Get(),
                        "T020C", &input);
}

} // namespace View
