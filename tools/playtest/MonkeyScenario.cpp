/*
 * Lets the monkey loose for a number of frames, starting the game again whenever it quits, and
 * then proves that it can still be played by returning to the main menu and starting a stage.
 * StepTowardMainMenu is called throughout the way back and judges only by what is on show, so it
 * can begin from whatever state the monkey leaves.
 */
#include "campaign/GameState.h"
#include "menus/tutorials/TutorialSystem.h"
#include "playtest/Journeys.h"
#include "playtest/Monkey.h"
#include "ui/layer/Binder.h"

namespace Playtest
{
namespace
{

using enum View::MenuContentType;
using View::MenuType;

/// One sensible thing toward the main menu, from wherever the game is.
void StepTowardMainMenu(Tester& tester, Pilot& pilot)
{
    if (Tester::FindButton("Accept"))
        return tester.Tap("Accept");
    // Waits out transitions and videos, during which a tap would be wasted.
    if (!IsAtRest() || IsOnTop(MenuType::AdMenu))
        return;

    const bool inStage = GameLogic::FindActiveGameplay() != nullptr;
    // The first match wins, so the order matters. A fight also has no menu on top, and if that
    // were asked first, the pilot would play on instead of giving up.
    if (IsOnTop(GameplayEndCeremony))
        tester.TryTap("Continue");
    else if (IsOnTop(FeatureUnlockPopupContent))
        tester.TryTap("OK");
    else if (!inStage && View::Binder::TutorialSystem->IsTutorialRunning())
        FollowTutorialHand(tester);
    else if (IsFighting())
        GiveUpStage(tester);
    else if (IsOnTop(MenuType::NONE) || IsOnTop(MenuType::TutorialMenu) || IsOnTop(PowerupSelectionCeremony))
        pilot.Act();
    else if (!IsOnTop(MainMenuContent))
        tester.Press(Engine::Key::Escape);
}

bool IsIdleInMainMenu()
{
    // A tutorial still running in the main menu keeps the wait going, so that its hand is followed
    // to the end.
    return IsOnTop(MainMenuContent) && GameLogic::LoadedPlayer().Tutorials.ItemUpgradingUnlocked &&
           !View::Binder::TutorialSystem->IsTutorialRunning();
}

} // namespace

std::string PlayMonkey(const Options& options)
{
    Tester tester(options);
    Pilot pilot(tester, Controls::Keys);
    tester.Launch();
    if (options.Veteran)
        BecomeVeteran(tester, pilot);

    Monkey monkey(tester, options.Seed);
    // Counted from here, so the veteran's tutorials take nothing from the monkey's frames.
    const int lastFrame = tester.Frames() + options.Frames;
    int starts = 1;
    while (tester.Frames() < lastFrame)
    {
        monkey.Act();
        tester.RunFrame();
        if (Engine::Runtime::Get().IsQuitRequested())
        {
            // Random input may well choose to quit, which is fine; any other exit code fails the
            // run.
            Expect(Engine::Runtime::Get().ExitCode() == 0, "the game ends only when it is asked to");
            tester.Launch();
            ++starts;
        }
    }
    monkey.CalmDown();
    tester.Shot("aftermath");

    tester.WaitUntil("the main menu", IsIdleInMainMenu, 1800.0, [&] { StepTowardMainMenu(tester, pilot); });
    // The monkey may have used up the energy, and left a locked episode on show.
    GameLogic::LoadedPlayer().Resources.ResourceAmounts.Set(GameLogic::ResourceType::Energy, 5);
    if (!Tester::FindButton("Play"))
        tester.Tap("ArrowLeft");
    StartStage(tester, pilot);
    return fmt::format("result=ok frames={} starts={} stages={}", tester.Frames(), starts,
                       GameLogic::LoadedPlayer().Campaign.TotalAttemptCount);
}

} // namespace Playtest
