/*
 * Records finished tutorials in the player's set of ids and reports the new ones to analytics. The
 * skip functions take the same path with tracking off, so skipped lessons are not reported, and
 * then set the other profile values that belong to them.
 */
#include "campaign/tutorials/CmdCompleteTutorial.h"

#include "campaign/profile/Player.h"
#include "content/economy/ConfigTutorials.h"
#include "core/layers/Binder.h"
#include "engine/services/AnalyticsService.h"

namespace GameLogic::CmdCompleteTutorial
{

void Execute(Player& player, std::string_view tutorialId)
{
    TryMarkTutorialCompleted(player, tutorialId, true);
}

void TryMarkTutorialCompleted(Player& player, std::string_view tutorialId, bool tracking)
{
    // The id is stored whether or not it is tracked, so a tutorial that was skipped is not
    // reported if it is completed later.
    const bool isNew = player.Tutorials.CompletedTutorials.Add(std::string(tutorialId));
    if (isNew && tracking)
        Track(tutorialId);
}

void TryMarkTutorialsCompleted(Player& player, std::span<const std::string_view> tutorialIds, bool tracking)
{
    for (const std::string_view id : tutorialIds)
        TryMarkTutorialCompleted(player, id, tracking);
}

void Track(std::string_view tutorialId)
{
    App::Binder::Analytics->NewDesignEvent("tutorial", {{"tutorial_id", tutorialId}});
}

void TrySkipGameplayTutorials(Player& player)
{
    TryMarkTutorialsCompleted(player, Config::ConfigTutorials::GameplayTutorials, false);
    // One attempt is enough to satisfy the unlock checks in Tutorials.
    player.Campaign.TotalAttemptCount = 1;
}

void TrySkipAllTutorials(Player& player)
{
    TrySkipGameplayTutorials(player);
    TryMarkTutorialsCompleted(player, Config::ConfigTutorials::AllTutorials, false);
    // Set directly on the player passed in; the unlock commands act on the loaded player instead.
    player.Tutorials.CharacterMenuUnlocked = true;
    player.Tutorials.ItemUpgradingUnlocked = true;
    player.Metadata.ItemLevelUpCount = 1;
}

} // namespace GameLogic::CmdCompleteTutorial
