/*
 * Settles the resource type and then the amount, each either fixed or drawn from the caller's
 * random source, and hands both to RewardFactory.
 */
#include "content/economy/ResourceRewardTemplate.h"

#include "content/economy/RewardFactory.h"
#include "core/math/MathUtil.h"

namespace GameLogic
{

Reward ResourceRewardTemplate::Instantiate(App::IRandom& random, RewardContextType context) const
{
    // Drawn in its own statement because the order in which function arguments are evaluated is
    // unspecified. The type thus uses the random source before the amount does, and a seeded
    // source repeats its results.
    const auto type = RollType(random);
    return RewardFactory::ResourceReward(type, RollAmount(random), context);
}

bool ResourceRewardTemplate::IsValid() const
{
    // The type must have a single source: a fixed type together with a table is as invalid as
    // neither.
    const bool typeIsValid = ResourceType == ResourceType::NONE
                                 ? RandomResourceType && !RandomResourceType->Entries.empty()
                                 : !RandomResourceType;
    return typeIsValid && (RandomAmount ? RandomAmount->Max >= RandomAmount->Min : Amount > 0);
}

ResourceType ResourceRewardTemplate::RollType(App::IRandom& random) const
{
    if (ResourceType != ResourceType::NONE)
        return ResourceType;
    const auto* entry = RandomResourceType ? RandomResourceType->Roll(random) : nullptr;
    return entry ? entry->Value : ResourceType::Coin;
}

std::int64_t ResourceRewardTemplate::RollAmount(App::IRandom& random) const
{
    const std::int64_t amount = RandomAmount ? RandomAmount->GetRandom(random) : Amount;
    return RoundToGranularity > 0 ? App::MathUtil::RoundToGranularity(amount, RoundToGranularity, true) : amount;
}

} // namespace GameLogic
