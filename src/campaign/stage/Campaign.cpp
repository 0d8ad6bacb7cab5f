/*
 * Turns the saved progress marks into the episode and stage to suggest.
 */
#include "campaign/stage/Campaign.h"

#include "content/stages/ConfigCampaign.h"

#include <algorithm>

namespace GameLogic
{

std::pair<const EpisodeTemplate*, const StageTemplate*> Campaign::GetRecommendedEpisodeAndStage() const
{
    using namespace Config::ConfigCampaign;
    // Out of 5, a mark of 2 gives 3 and a mark of 5 gives 5. The count must be at least 1, or the
    // clamp's bounds would cross.
    const auto next = [](int highestCompleted, int count) { return std::clamp(highestCompleted, 0, count - 1) + 1; };
    const EpisodeTemplate* episode = GetEpisodeTemplate(next(HighestEpisodeCompleted, GetMaxEpisodeNumber()));
    return {episode, episode->GetStageTemplate(next(HighestStageCompleted, episode->GetMaxStageNumber()))};
}

} // namespace GameLogic
