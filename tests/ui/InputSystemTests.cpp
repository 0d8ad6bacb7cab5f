/*
 * Exercises the input system through real clicks, key strokes, bus events and injected touches.
 * Layers of requirements settle whether input is on, and that switch in turn decides whether
 * clicks arrive and who hears the back key. Menu changes turn the same switch off and on again
 * through a set of rules.
 */
#include "engine/canvas/controls/Button.h"
#include "support/ToolkitTest.h"

namespace View
{
namespace
{

using InputSystemTest = ToolkitTest;
using enum InputSystem::Layer;
using enum InputSystem::Requirement;

TEST_F(InputSystemTest, TheFirstLayerThatIsNotNeutralDecidesWhetherClicksArrive)
{
    auto& button = Spawn<Engine::Button>(R"({"Image": {}, "Button": {}})");
    int clicks = 0;
    button.Clicked.Add(this, [&] { ++clicks; });
    // Sets one requirement, clicks, and resets the count, so every call judges its own click
    // alone. A click that arrived twice would also count as a failure.
    const auto clickArrivesWith = [&](InputSystem::Layer layer, InputSystem::Requirement requirement)
    {
        Binder::InputSystem->SetInputRequirement(layer, requirement);
        Click(button);
        return std::exchange(clicks, 0) == 1;
    };

    // Requirements pile up from line to line. Tutorial overrules MenuTransition, TechPopup
    // overrules Tutorial, and once TechPopup is neutral again Tutorial's demand is back in force.
    EXPECT_TRUE(clickArrivesWith(MenuTransition, MustBeEnabled));
    EXPECT_FALSE(clickArrivesWith(Tutorial, MustBeDisabled));
    EXPECT_TRUE(clickArrivesWith(TechPopup, MustBeEnabled));
    EXPECT_FALSE(clickArrivesWith(TechPopup, Neutral));
    Binder::InputSystem->SetInputEnabled(true);
    EXPECT_TRUE(clickArrivesWith(Tutorial, MustBeDisabled)) << "an unchanged layer leaves the switch alone";
    EXPECT_EQ(Binder::InputSystem->GetRectTransformUnderMouse(), &Get());
}

TEST_F(InputSystemTest, BackGoesToTheTopListenerUnlessInputIsOff)
{
    std::string heard;
    InputSystem& input = *Binder::InputSystem;
    Binder::EventBus->OnNavigateBack.Add(this, [&] { heard += "bus "; });
    input.PushBackNavigationListener([&] { heard += "lower "; });
    // This listener removes itself while it is being called, so the system must cope with its list
    // changing during the call.
    input.PushBackNavigationListener(
        [&]
        {
            input.PopBackNavigationListener();
            heard += "upper ";
        });

    // The first stroke reaches the upper listener, which pops itself; the other two reach the
    // lower one, which stays. With input off the fourth stroke goes to the bus instead.
    for (int i = 0; i < 3; ++i)
        Stroke(Engine::Key::Escape);
    input.SetInputRequirement(Tutorial, MustBeDisabled);
    Stroke(Engine::Key::Escape);
    EXPECT_EQ(heard, "upper lower lower bus ");
}

TEST_F(InputSystemTest, InputIsOffDuringTheMenuChangesThatAskForIt)
{
    struct AllButTooltips final : IMenuInputRules
    {
        bool InputShouldBeDisabledBetweenTransition(MenuType, MenuType target) const override
        {
            return target != MenuType::TooltipMenu;
        }
        // Returns true for everything, so input could not stay on for the tooltip below if this
        // overload decided the matter.
        bool InputShouldBeDisabledBetweenTransition(const Menu*, const Menu*) const override { return true; }
    } rules;
    Binder::InputSystem->FollowMenus(rules);

    Binder::EventBus->MenuChangeStarted({}, {}, MenuType::TooltipMenu, {});
    EXPECT_TRUE(Binder::InputSystem->InputEnabled());
    Binder::EventBus->MenuChangeStarted({}, {}, MenuType::PopupMenu, {});
    EXPECT_FALSE(Binder::InputSystem->InputEnabled());
    Binder::EventBus->MenuChanged(nullptr, nullptr);
    EXPECT_TRUE(Binder::InputSystem->InputEnabled());
}

TEST_F(InputSystemTest, WithTouchPositionsComeFromTheFingerAskedFor)
{
    // The flag makes this instance read touches instead of the mouse.
    const auto& phone = Engine::CreateObject("Phone").AddComponent<InputSystem>(true);
    EXPECT_FALSE(phone.HasActiveTouch());
    Engine::Input::InjectTouch({.FingerId = 4, .Position = {10, 20}});
    Engine::Input::InjectTouch({.FingerId = 7, .Position = {30, 40}});
    RunFrames();

    // Without a finger id the first touch is used; an id that is not down gives the zero vector.
    EXPECT_EQ(phone.GetTouchOrMouseCurrentScreenPos(), Vector2(10, 20));
    EXPECT_EQ(phone.GetTouchOrMouseCurrentScreenPos(7), Vector2(30, 40));
    EXPECT_EQ(phone.GetTouchOrMouseCurrentScreenPos(9), Vector2(0, 0));
}

} // namespace
} // namespace View
