#pragma once

#include "core/containers/OrderedDict.h"

#include <cstdint>
#include <string>

namespace GameLogic
{

/// The ledger of rewarded videos, by placement id. All times are game time.
struct Ads
{
    /// The daily reset at which the daily counts were last cleared.
    std::int64_t DailyResetTimestamp = 0;
    App::OrderedDict<std::string, int> AdPlacementDailyWatchCount;
    /// When each cooldown began.
    App::OrderedDict<std::string, std::int64_t> AdPlacementCooldownTimestamps;
    App::OrderedDict<std::string, int> AdPlacementTotalWatchCount;

    std::int64_t GetPlacementCooldownRemainingSeconds(const std::string& placementId, std::int64_t timeNow) const;
    bool IsPlacementOnCooldown(const std::string& placementId, std::int64_t timeNow) const;
    bool IsPlacementDailyLimitReached(const std::string& placementId) const;
    bool AllowedToWatchPlacement(const std::string& placementId, std::int64_t timeNow) const;
    int GetWatchCountRemaining(const std::string& placementId) const;

    /// 0 when a reset is due.
    std::int64_t GetSecondsUntilDailyReset(std::int64_t timeNow) const;
    /// Clears the daily counts if that is due.
    void TryDailyReset(std::int64_t timeNow);

    void Members(auto&& member)
    {
        member("DailyResetTimestamp", DailyResetTimestamp);
        member("AdPlacementDailyWatchCount", AdPlacementDailyWatchCount);
        member("AdPlacementCooldownTimestamps", AdPlacementCooldownTimestamps);
        member("AdPlacementTotalWatchCount", AdPlacementTotalWatchCount);
    }
};

} // namespace GameLogic
