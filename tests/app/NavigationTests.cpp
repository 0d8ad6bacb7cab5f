/*
 * Plays the game with only a keyboard or only a gamepad, from the terms through a run and its
 * defeat back to the main menu. Each test runs once per device, and the helpers turn the same two
 * gestures, down and confirm, into that device's events. A screen passes if its first choice can
 * be reached and taken this way.
 */
#include "menus/hud/GameplayHud.h"
#include "support/GameFlowTest.h"
#include "ui/splash/Splash.h"

namespace View
{
namespace
{

using Engine::Input;

enum class Device
{
    Keyboard,
    Gamepad,
};

/// A player who has nothing to point with.
class Navigation : public GameFlowTest, public testing::WithParamInterface<Device>
{
protected:
    void PushDown()
    {
        // Press and release each get their own frames, so the game sees both. On the stick, down
        // is -1 and letting go is 0.
        for (const bool held : {true, false})
        {
            if (GetParam() == Device::Keyboard)
                Input::InjectKey(Engine::Key::Down, held);
            else
                Input::InjectGamepadAxis(Engine::GamepadAxis::LeftY, held ? -1.0f : 0.0f);
            RunFrames();
        }
    }

    void Confirm()
    {
        for (const bool held : {true, false})
        {
            if (GetParam() == Device::Keyboard)
                Input::InjectKey(Engine::Key::Return, held);
            else
                Input::InjectGamepadButton(Engine::GamepadButton::A, held);
            RunFrames();
        }
    }

    /// Leaves the screen time to come to rest, and takes what it offers first.
    void TakeFirstChoice()
    {
        RunSeconds(2.5);
        // The push selects something, and the confirmation then presses what is selected.
        PushDown();
        Confirm();
        RunFrames(30);
        Settle();
    }
};

TEST_P(Navigation, LeadsThroughTheTermsAndTheFirstPrompt)
{
    // Started without the usual boot, so that the terms can be marked as not accepted and have to
    // be answered first.
    Start();
    App::PlayerPreferences::SetBool(App::PlayerPreferencesBoolKey::TosAndPpAccepted, false);
    TakeFirstChoice();
    ASSERT_TRUE(m_game->GetAppContext().IsBooted());

    RunUntil([] { return Menus().GetTopmostActiveMenuType() == MenuType::TutorialMenu; });
    Settle();
    for (const bool done : {false, true})
    {
        Confirm();
        RunSeconds(1.0);
        EXPECT_EQ(GameLogic::LoadedPlayer().Tutorials.HasCompletedTutorial("T002"), done) << "the first press selects";
    }
}

TEST_P(Navigation, LeadsFromPlayThroughTheChoiceAndADefeatBackToTheMainMenu)
{
    Boot();
    TakeFirstChoice();
    ASSERT_NE(GameLogic::FindActiveGameplay(), nullptr);

    RunUntil([] { return Top() == MenuContentType::PowerupSelectionCeremony; });
    TakeFirstChoice();
    ASSERT_EQ(Top(), MenuContentType::NONE);

    RunUntil([] { return Room().GameplayState == GameLogic::GameplayState::Action; });
    RunUntil(
        []
        {
            if (Room().MainHero && Room().MainHero->IsAlive())
                Room().MainHero->DealDamage(1'000'000, {});
            return Binder::GameplayHud->ContinueButton->IsActiveSelf();
        });
    TakeFirstChoice();
    ASSERT_EQ(Top(), MenuContentType::GameplayEndCeremony);

    TakeFirstChoice();
    EXPECT_EQ(Top(), MenuContentType::MainMenuContent);
}

// The device's name becomes part of the test's name, so a failure tells which one it was.
INSTANTIATE_TEST_SUITE_P(WithoutAPointer, Navigation, testing::Values(Device::Keyboard, Device::Gamepad),
                         [](const auto& test) { return test.param == Device::Keyboard ? "Keyboard" : "Gamepad"; });

} // namespace
} // namespace View
