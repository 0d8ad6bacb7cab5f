/*
 * Settles a run that has ended: moves the campaign marks, files one unclaimed reward for each
 * resource earned and reports the outcome. The stage is looked up before the player is touched,
 * because that step can throw.
 */
#include "campaign/stage/CmdExitStage.h"

#include "campaign/GameState.h"
#include "campaign/stage/CmdEnterStage.h"
#include "content/economy/RewardFactory.h"
#include "content/stages/ConfigCampaign.h"
#include "core/layers/Binder.h"
#include "engine/services/AnalyticsService.h"

namespace GameLogic::CmdExitStage
{

namespace
{

// A missing episode and a missing stage end in the same exception; the episode is tested before it
// is asked for the stage.
const StageTemplate& RequireStage(int episodeNumber, int stageNumber)
{
    const EpisodeTemplate* episode = Config::ConfigCampaign::GetEpisodeTemplate(episodeNumber);
    if (const StageTemplate* stage = episode ? episode->GetStageTemplate(stageNumber) : nullptr)
        return *stage;
    throw std::out_of_range(fmt::format("The campaign has no stage {} in episode {}.", stageNumber, episodeNumber));
}

// A run in an episode or stage that is already completed leaves all three marks as they are. The
// stage must be linked to its episode.
void RecordProgress(Campaign& campaign, const StageTemplate& stage, int roundsCompleted, bool stageCompleted)
{
    const EpisodeTemplate& episode = *stage.EpisodeTemplate;
    if (campaign.HighestEpisodeCompleted >= episode.Number)
        return;

    if (stageCompleted && episode.IsLastStage(stage.Number))
    {
        campaign.HighestEpisodeCompleted = episode.Number;
        campaign.HighestStageCompleted = 0;
        campaign.HighestRoundCompleted = 0;
    }
    else if (campaign.HighestStageCompleted < stage.Number)
    {
        if (stageCompleted)
            campaign.HighestStageCompleted = stage.Number;
        // If the best is 6 rounds, a defeat that completed 3 leaves it at 6. Completing the stage
        // puts it back to 0 for the next one.
        campaign.HighestRoundCompleted = stageCompleted ? 0 : std::max(campaign.HighestRoundCompleted, roundsCompleted);
    }
}

} // namespace

void Execute(bool victory, int episodeNumber, int stageNumber, int roomNumber, int roundNumber,
             const GameplayRewards& rewards)
{
    Player& player = LoadedPlayer();
    const StageTemplate& stage = RequireStage(episodeNumber, stageNumber);
    // The round in which the hero fell does not count: a victory in round 5 passes 5, a defeat
    // there passes 4. A victory completes the stage only in its last room.
    RecordProgress(player.Campaign, stage, victory ? roundNumber : roundNumber - 1,
                   victory && stage.IsLastRoom(roomNumber));

    for (const auto& [type, amount] : rewards.Resources)
        player.Rewards.AddToUnclaimedRewards(
            RewardFactory::ResourceReward(type, amount, RewardContextType::StageReward));

    using enum Engine::AnalyticsService::ProgressionStatus;
    // The score is the round in which the run ended, on a defeat too, so it can be one more than
    // the rounds recorded as progress.
    App::Binder::Analytics->NewProgressionEvent(
        victory ? Complete : Fail, CmdEnterStage::GetProgressionName(episodeNumber), {{"score", roundNumber}});
}

} // namespace GameLogic::CmdExitStage
