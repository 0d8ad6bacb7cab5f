/*
 * Books a finished video against its placement, then rolls and pays the reward. The template is
 * looked up first, so a placement without one returns before a counter moves.
 */
#include "campaign/ads/CmdGainAdReward.h"

#include "campaign/BaseCommand.h"
#include "campaign/GameState.h"
#include "content/economy/ConfigAds.h"
#include "core/layers/Binder.h"
#include "core/time/TimeUtil.h"

namespace GameLogic::CmdGainAdReward
{

namespace
{

void CountView(Ads& ads, const std::string& placementId)
{
    for (auto* counts : {&ads.AdPlacementDailyWatchCount, &ads.AdPlacementTotalWatchCount})
        counts->Set(placementId, App::MathUtil::Increment(counts->GetOr(placementId)));
    // The counts already include this view, so the view that reaches the limit also stamps the
    // placement. The stamp is the previous daily reset, not the moment of watching.
    if (ads.IsPlacementDailyLimitReached(placementId))
        ads.AdPlacementCooldownTimestamps.Set(placementId,
                                              App::TimeUtil::GetPrevDailyResetTimestamp(BaseCommand::Now()));
}

} // namespace

std::optional<Reward> Execute(const std::string& placementId)
{
    const RewardTemplate* rewardTemplate = Config::ConfigAds::GetAdPlacementConfig(placementId).RewardTemplate;
    if (!rewardTemplate)
        return std::nullopt;

    Player& player = LoadedPlayer();
    CountView(player.Ads, placementId);
    Reward reward = rewardTemplate->Instantiate(*App::Binder::EngineRandom, RewardContextType::Ad);
    BaseCommand::ConsumeReward(player, reward, true);
    return reward;
}

} // namespace GameLogic::CmdGainAdReward
