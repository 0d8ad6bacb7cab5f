/*
 * Builds resource rewards, and templates for them, from plain values.
 */
#include "content/economy/RewardFactory.h"

#include "engine/assets/EnumNames.h"

namespace GameLogic::RewardFactory
{

Reward ResourceReward(ResourceType type, std::int64_t amount, RewardContextType context)
{
    // The id is the name of the enum value, which Reward::GetIdAsResourceType parses back.
    // Consumed stays false and SubRewards absent.
    return {.Category = RewardCategory::Resource,
            .Id = std::string(Engine::EnumName(type)),
            .Amount = amount,
            .Context = context};
}

GameLogic::ResourceRewardTemplate ResourceRewardTemplate(ResourceType type, std::int64_t amount)
{
    GameLogic::ResourceRewardTemplate result;
    result.ResourceType = type;
    result.Amount = amount;
    return result;
}

} // namespace GameLogic::RewardFactory
