#pragma once

#include "content/stages/CampaignTemplates.h"

#include <utility>

namespace GameLogic
{

/// How far the player has come. Each mark counts within the next one up that is not yet completed, and starts again
/// from 0 when that is.
struct Campaign
{
    int HighestEpisodeCompleted = 0;
    int HighestStageCompleted = 0;
    int HighestRoundCompleted = 0;
    /// Stages entered, won or not.
    int TotalAttemptCount = 0;

    /// The first that is not completed, or else the last. Neither is null.
    std::pair<const EpisodeTemplate*, const StageTemplate*> GetRecommendedEpisodeAndStage() const;

    void Members(auto&& member)
    {
        member("HighestEpisodeCompleted", HighestEpisodeCompleted);
        member("HighestStageCompleted", HighestStageCompleted);
        member("HighestRoundCompleted", HighestRoundCompleted);
        member("TotalAttemptCount", TotalAttemptCount);
    }
};

} // namespace GameLogic
