/*
 * Plays a first run that is lost on purpose, goes through the upgrade tutorial, quits by way of
 * the confirmation popup and launches again. Achievements is read before quitting and after the
 * second launch, and the two must be equal.
 */
#include "campaign/GameState.h"
#include "playtest/Journeys.h"

namespace Playtest
{
namespace
{

using enum View::MenuContentType;
using namespace GameLogic;

/// What the first run must leave behind.
auto Achievements()
{
    const Player& player = LoadedPlayer();
    const ItemInstance& weapon = *player.Characters.ActiveCharacter().Items.GetFirstItemInstance(ItemType::Weapon);
    // The tuple holds copies, so an earlier result stays as it was while the player changes.
    return std::tuple(player.Id, weapon.Level, player.Resources.GetResourceAmount(ResourceType::Coin),
                      player.Campaign.TotalAttemptCount, player.Tutorials.HasCompletedTutorial("T020C"));
}

} // namespace

std::string PlayFirstRun(const Options& options)
{
    Tester tester(options);
    Pilot pilot(tester, options.Controls);
    tester.Launch();
    PlayTraining(tester, pilot);

    pilot.PlayUntil("the second round", [] { return IsFighting() && FindActiveGameplay()->RoundNumber() == 2; });
    // The hero is not immune here, and from now on he charges without dashing or using a skill,
    // which brings on the defeat.
    pilot.TurnReckless();
    pilot.PlayUntil("defeat", [] { return IsOnTop(GameplayEndCeremony); });
    Expect(FindActiveGameplay()->GameplayState == GameplayState::Defeat, "the run is lost");
    tester.Wait(1.5);
    tester.Shot("defeat");

    ReturnToMainMenu(tester);
    PlayUpgradeTutorial(tester);
    const auto achieved = Achievements();
    // Index 1 is the weapon's level.
    Expect(std::get<1>(achieved) == 2, "the weapon has gained a level");

    tester.Press(Engine::Key::Escape);
    tester.WaitFor(ConfirmationPopupContent);
    tester.Look("quit");
    tester.Tap("Yes");
    tester.WaitUntil("the game to end", [] { return Engine::Runtime::Get().IsQuitRequested(); });

    tester.Launch();
    tester.WaitFor(MainMenuContent);
    tester.Look("second-start");
    Expect(Achievements() == achieved, "everything was saved");
    return fmt::format("result=ok frames={}", tester.Frames());
}

} // namespace Playtest
