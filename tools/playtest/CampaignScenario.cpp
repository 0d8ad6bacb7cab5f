/*
 * Plays a new player through every episode with an immune hero, then spends the rewards and tests
 * the daily limit on videos. Most steps start and end in the main menu; UseUpEnergy ends on the
 * energy popup instead, which is where WatchVideo begins. The checks compare the loaded player
 * before and after a step.
 */
#include "campaign/GameState.h"
#include "content/stages/ConfigCampaign.h"
#include "playtest/Journeys.h"
#include "playtest/Photographer.h"

namespace Playtest
{
namespace
{

using enum View::MenuContentType;
using namespace GameLogic;
using Config::ConfigCampaign::EntryEnergyCost;

constexpr int VideosADay = 5;

std::int64_t Held(ResourceType type)
{
    return LoadedPlayer().Resources.GetResourceAmount(type);
}

void WinEpisode(Tester& tester, Pilot& pilot, int episode)
{
    tester.Look(fmt::format("episode-{}", episode));
    // Read before the stage starts, so that the check after the ceremony sees what the whole
    // episode paid.
    const std::int64_t coins = Held(ResourceType::Coin);
    StartStage(tester, pilot);
    Expect(FindActiveGameplay()->EpisodeNumber() == episode, "the menu offers the next episode");

    Photographer photographer(tester, fmt::format("episode-{}-", episode));
    pilot.PlayUntil(
        "victory", [] { return IsOnTop(GameplayEndCeremony); }, [&] { photographer.Watch(); });
    tester.Wait(1.5);
    tester.Shot("victory");
    ReturnToMainMenu(tester);
    Expect(LoadedPlayer().Campaign.HighestEpisodeCompleted == episode, "the victory is recorded");
    Expect(Held(ResourceType::Coin) > coins, "the victory has paid");
    tester.Wait(2.0);
}

void SpendRewards(Tester& tester)
{
    const ItemInventory& items = LoadedPlayer().Characters.ActiveCharacter().Items;
    Expect(items.CanLevelUpItem(LoadedPlayer()), "two victories pay for an upgrade");
    tester.Tap("Upgrade");
    tester.WaitFor(CharacterMenuContent);
    tester.Look("character");
    for (const ItemInstance& item : items.Instances)
    {
        tester.Tap(ItemCell(item.Type()));
        tester.WaitFor(ItemPopupContent);
        // The item is a reference into the inventory, so its level and the condition follow each
        // upgrade.
        while (item.CanLevelUp(LoadedPlayer()))
        {
            const int level = item.Level;
            tester.Look("item");
            tester.Tap("Level up");
            Expect(item.Level == level + 1, "the item gains a level");
        }
        // One tap more than he can pay for must bring up the tooltip instead of a level.
        tester.Tap("Level up");
        tester.WaitFor(InfoTooltip);
        tester.Look("cannot-pay");
        tester.GoBackTo(ItemPopupContent);
        tester.GoBackTo(CharacterMenuContent);
    }
    tester.GoBackTo(MainMenuContent);
}

void LookAtPowerups(Tester& tester)
{
    tester.Tap("Pause");
    tester.WaitFor(PauseMenuContent);
    tester.Tap("Powerups");
    tester.WaitFor(PowerupListPopupContent);
    tester.Look("powerups");
    tester.GoBackTo(PauseMenuContent);
    tester.GoBackTo(NONE);
}

void UseUpEnergy(Tester& tester, Pilot& pilot)
{
    // Each turn gives up a stage that it has started, and the loop relies on that entry costing
    // energy. Below the cost, Play must open the energy popup.
    while (Held(ResourceType::Energy) >= EntryEnergyCost)
    {
        StartStage(tester, pilot);
        LookAtPowerups(tester);
        GiveUpStage(tester);
        ReturnToMainMenu(tester);
    }
    tester.Tap("Play");
    tester.WaitFor(EnergyPopupContent);
}

void WatchVideo(Tester& tester)
{
    const std::int64_t energy = Held(ResourceType::Energy);
    tester.Look("energy");
    tester.Tap("Watch");
    tester.Look("video");
    tester.WaitFor(MainMenuContent);
    Expect(Held(ResourceType::Energy) >= energy + EntryEnergyCost, "the video pays for a run");
}

void SleepUntilNine(Tester& tester)
{
    constexpr double Day = 24 * 3600.0;
    constexpr double Nine = 9 * 3600.0;
    double& now = tester.Host().WallSeconds;
    // Moves on to the next nine o'clock, plus a second. From 10:00, one hour past nine rounds up
    // to a full day, which gives 9:00:01 tomorrow; from 8:00 the quotient rounds up to zero, which
    // gives 9:00:01 today.
    now = std::ceil((now - Nine) / Day) * Day + Nine + 1.0;
    tester.Launch();
    tester.WaitFor(MainMenuContent);
}

} // namespace

std::string PlayCampaign(const Options& options)
{
    Tester tester(options);
    Pilot pilot(tester, options.Controls);
    tester.Launch();
    BecomeVeteran(tester, pilot);

    // Only now, since the veteran's first run is given up and needs no victory.
    pilot.SetImmune(true);
    for (int episode = 1; episode <= Config::ConfigCampaign::GetMaxEpisodeNumber(); ++episode)
        WinEpisode(tester, pilot, episode);
    SpendRewards(tester);

    for (int video = 0; video < VideosADay; ++video)
    {
        UseUpEnergy(tester, pilot);
        WatchVideo(tester);
    }
    // The popup has to be open again, or the missing Watch button would prove nothing.
    UseUpEnergy(tester, pilot);
    tester.Look("no-more-videos");
    Expect(!Tester::FindButton("Watch"), "a sixth video is refused");

    SleepUntilNine(tester);
    UseUpEnergy(tester, pilot);
    WatchVideo(tester);
    return fmt::format("result=ok frames={}", tester.Frames());
}

} // namespace Playtest
