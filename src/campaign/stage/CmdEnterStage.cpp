/*
 * Starts a run for the loaded player: charges the energy, counts the attempt and reports the
 * start. CmdExitStage builds its report with the same progression name, so the two events match.
 */
#include "campaign/stage/CmdEnterStage.h"

#include "campaign/BaseCommand.h"
#include "campaign/GameState.h"
#include "content/stages/ConfigCampaign.h"
#include "core/layers/Binder.h"
#include "engine/services/AnalyticsService.h"

namespace GameLogic::CmdEnterStage
{

void Execute(int episodeNumber, int /*roundNumber*/, bool isFree)
{
    Player& player = LoadedPlayer();
    const std::int64_t cost = isFree ? 0 : Config::ConfigCampaign::EntryEnergyCost;
    // The cost is passed as a negative change; a free entry passes 0.
    BaseCommand::AlterResources(player, ResourceType::Energy, -cost, false, RewardContextType::StageEntry);
    // A count above 0 is also what lets the character menu and item upgrading be unlocked.
    player.Campaign.TotalAttemptCount = App::MathUtil::Increment(player.Campaign.TotalAttemptCount);
    App::Binder::Analytics->NewProgressionEvent(Engine::AnalyticsService::ProgressionStatus::Start,
                                                GetProgressionName(episodeNumber), {});
}

std::string GetProgressionName(int episodeNumber)
{
    return fmt::format("Stage{:02}", episodeNumber);
}

} // namespace GameLogic::CmdEnterStage
