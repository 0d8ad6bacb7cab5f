/*
 * Reads the clock once, so that the check of the remaining seconds and the reset itself both judge
 * the same moment.
 */
#include "campaign/ads/CmdDailyAdsReset.h"

#include "campaign/BaseCommand.h"
#include "campaign/GameState.h"
#include "gameplay/layer/Binder.h"

namespace GameLogic::CmdDailyAdsReset
{

void Execute()
{
    Ads& ads = LoadedPlayer().Ads;
    const std::int64_t now = BaseCommand::Now();
    if (ads.GetSecondsUntilDailyReset(now) > 0)
        Binder::Log->Error("Time still remaining");
    else
        ads.TryDailyReset(now);
}

} // namespace GameLogic::CmdDailyAdsReset
