#pragma once

#include "content/economy/ResourceRewardTemplate.h"
#include "content/economy/Reward.h"

namespace GameLogic::RewardFactory
{

Reward ResourceReward(ResourceType type, std::int64_t amount, RewardContextType context);

/// A template with nothing random about it.
GameLogic::ResourceRewardTemplate ResourceRewardTemplate(ResourceType type, std::int64_t amount);

} // namespace GameLogic::RewardFactory
