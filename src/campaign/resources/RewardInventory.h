#pragma once

#include "content/economy/Reward.h"

#include <span>
#include <vector>

namespace GameLogic
{

/// The rewards that are waiting to be paid out. A reward is known by its address, which holds only until the list
/// changes: copy one that you need after claiming it.
struct RewardInventory
{
    std::vector<Reward> UnclaimedRewards;

    void AddToUnclaimedRewards(Reward reward) { UnclaimedRewards.push_back(std::move(reward)); }
    void AddToUnclaimedRewards(std::span<const Reward> rewards);

    int CountUnclaimedRewards(RewardContextType context) const;

    /// Null when there is none.
    const Reward* GetFirstUnclaimedReward(RewardContextType context) const;
    /// Tries the contexts in the order given.
    const Reward* GetFirstUnclaimedReward(std::span<const RewardContextType> contexts) const;

    /// Appends to what `output` already holds.
    void GetUnclaimedRewards(RewardContextType context, std::vector<const Reward*>& output) const;

    /// -1 when that very object is not in the list.
    int GetRewardIndex(const Reward& reward) const;
    bool IsRewardUnclaimed(const Reward& reward) const { return GetRewardIndex(reward) >= 0; }

    void Members(auto&& member) { member("UnclaimedRewards", UnclaimedRewards); }
};

} // namespace GameLogic
