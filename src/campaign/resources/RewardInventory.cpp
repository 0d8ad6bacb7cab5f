/*
 * Keeps the unclaimed rewards in one vector and searches it from the front, so among rewards of
 * the same context the one filed first is found first.
 */
#include "campaign/resources/RewardInventory.h"

#include <algorithm>

namespace GameLogic
{

void RewardInventory::AddToUnclaimedRewards(std::span<const Reward> rewards)
{
    // The span must not view UnclaimedRewards itself: a vector's range insert does not accept
    // iterators into the same vector.
    UnclaimedRewards.insert(UnclaimedRewards.end(), rewards.begin(), rewards.end());
}

int RewardInventory::CountUnclaimedRewards(RewardContextType context) const
{
    return static_cast<int>(std::ranges::count(UnclaimedRewards, context, &Reward::Context));
}

const Reward* RewardInventory::GetFirstUnclaimedReward(RewardContextType context) const
{
    const auto found = std::ranges::find(UnclaimedRewards, context, &Reward::Context);
    return found == UnclaimedRewards.end() ? nullptr : &*found;
}

// The order of the contexts outranks that of the list: a reward of the first context wins even if
// one of the second was filed earlier.
const Reward* RewardInventory::GetFirstUnclaimedReward(std::span<const RewardContextType> contexts) const
{
    for (const RewardContextType context : contexts)
    {
        if (const Reward* reward = GetFirstUnclaimedReward(context))
            return reward;
    }
    return nullptr;
}

void RewardInventory::GetUnclaimedRewards(RewardContextType context, std::vector<const Reward*>& output) const
{
    for (const Reward& reward : UnclaimedRewards)
    {
        if (reward.Context == context)
            output.push_back(&reward);
    }
}

int RewardInventory::GetRewardIndex(const Reward& reward) const
{
    // Compares addresses, not contents, so two equal rewards keep separate indices and a copy of a
    // held reward gives -1.
    const auto found = std::ranges::find_if(UnclaimedRewards, [&](const Reward& held) { return &held == &reward; });
    return found == UnclaimedRewards.end() ? -1 : static_cast<int>(found - UnclaimedRewards.begin());
}

} // namespace GameLogic
