#pragma once

#include "content/economy/RewardTemplate.h"
#include "core/random/LootTable.h"
#include "core/random/MinMax.h"

#include <optional>

namespace GameLogic
{

/// Makes rewards of a fixed or random resource, in a fixed or random amount.
class ResourceRewardTemplate final : public RewardTemplate
{
public:
    /// NONE draws from RandomResourceType, and gives coins when there is nothing to draw.
    GameLogic::ResourceType ResourceType = GameLogic::ResourceType::NONE;
    std::optional<App::LootTable<GameLogic::ResourceType>> RandomResourceType;
    std::int64_t Amount = 0;
    /// Takes the place of Amount.
    std::optional<App::MinMaxInt> RandomAmount;
    /// When above 0, the amount is rounded down to a multiple of this, but never to nothing.
    std::int64_t RoundToGranularity = 0;

    Reward Instantiate(App::IRandom& random, RewardContextType context) const override;
    bool IsValid() const override;

private:
    GameLogic::ResourceType RollType(App::IRandom& random) const;
    std::int64_t RollAmount(App::IRandom& random) const;
};

} // namespace GameLogic
