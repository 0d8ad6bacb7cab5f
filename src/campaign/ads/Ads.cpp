/*
 * Works out from stored timestamps and counts whether a rewarded video may be watched, and clears
 * the daily counts once their day is over. Callers pass the time in, so nothing here reads a
 * clock.
 */
#include "campaign/ads/Ads.h"

#include "content/economy/ConfigAds.h"
#include "core/math/MathUtil.h"
#include "core/time/TimeUtil.h"

namespace GameLogic
{

using Config::ConfigAds::GetAdPlacementConfig;
namespace TimeUtil = App::TimeUtil;

std::int64_t Ads::GetPlacementCooldownRemainingSeconds(const std::string& placementId, std::int64_t timeNow) const
{
    const std::int64_t* start = AdPlacementCooldownTimestamps.Find(placementId);
    if (!start || placementId.empty())
        return 0;
    const std::int64_t cooldown = GetAdPlacementConfig(placementId).CooldownSeconds;
    // A start at 1000 with a cooldown of 300 leaves 200 seconds at 1100. A cooldown of 0 or less
    // means none.
    return cooldown > 0 ? TimeUtil::GetSecondsRemaining(timeNow, App::MathUtil::SaturatingAdd(*start, cooldown)) : 0;
}

bool Ads::IsPlacementOnCooldown(const std::string& placementId, std::int64_t timeNow) const
{
    return GetPlacementCooldownRemainingSeconds(placementId, timeNow) > 0;
}

bool Ads::IsPlacementDailyLimitReached(const std::string& placementId) const
{
    // A placement without a count today is not at its limit, even if that limit is 0.
    return AdPlacementDailyWatchCount.ContainsKey(placementId) && GetWatchCountRemaining(placementId) == 0;
}

bool Ads::AllowedToWatchPlacement(const std::string& placementId, std::int64_t timeNow) const
{
    return !IsPlacementOnCooldown(placementId, timeNow) && !IsPlacementDailyLimitReached(placementId);
}

int Ads::GetWatchCountRemaining(const std::string& placementId) const
{
    const int limit = GetAdPlacementConfig(placementId).WatchLimit;
    // With a limit of 3, a count of 1 leaves 2, and a count of 5 leaves 0 rather than -2.
    return limit - std::clamp(AdPlacementDailyWatchCount.GetOr(placementId), 0, limit);
}

std::int64_t Ads::GetSecondsUntilDailyReset(std::int64_t timeNow) const
{
    // Any difference makes a reset due, so a clock that was set back to an earlier day does so
    // too.
    if (DailyResetTimestamp != TimeUtil::GetPrevDailyResetTimestamp(timeNow))
        return 0;
    return TimeUtil::GetSecondsRemaining(timeNow, TimeUtil::GetNextDailyResetTimestamp(timeNow));
}

void Ads::TryDailyReset(std::int64_t timeNow)
{
    if (GetSecondsUntilDailyReset(timeNow) > 0)
        return;
    AdPlacementDailyWatchCount.Clear();
    // Stores the day's boundary and not the current time, because GetSecondsUntilDailyReset
    // compares the two boundaries for equality.
    DailyResetTimestamp = TimeUtil::GetPrevDailyResetTimestamp(timeNow);
}

} // namespace GameLogic
