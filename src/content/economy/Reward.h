#pragma once

#include "content/economy/ResourceType.h"
#include "content/economy/RewardContextType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GameLogic
{

/// Saved profiles store the numbers.
enum class RewardCategory
{
    UNSPECIFIED,
    Resource,
};

/// Something that the player is owed. It is saved with the profile until it has been paid out.
struct Reward
{
    RewardCategory Category = RewardCategory::UNSPECIFIED;
    /// For a resource, the name of its ResourceType.
    std::string Id;
    std::int64_t Amount = 0;
    RewardContextType Context = RewardContextType::UNSPECIFIED;
    bool Consumed = false;
    /// Paid out together with this one. A saved profile tells an absent list from an empty one.
    std::optional<std::vector<Reward>> SubRewards;

    /// Throws std::invalid_argument when the id names no resource.
    ResourceType GetIdAsResourceType() const;

    /// Whether it may be paid out at start-up, with nothing shown.
    bool CanBeConsumedSilently() const { return true; }

    void Members(auto&& member)
    {
        member("Category", Category);
        member("Id", Id);
        member("Amount", Amount);
        member("Context", Context);
        member("Consumed", Consumed);
        member("SubRewards", SubRewards);
    }
};

} // namespace GameLogic
