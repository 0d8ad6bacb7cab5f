#pragma once

#include "content/economy/ResourceType.h"
#include "core/containers/OrderedDict.h"

#include <cstdint>

namespace GameLogic
{

/// The coins, energy and materials that the player holds.
struct ResourceInventory
{
    /// Once a profile is loaded, every type has an entry of 0 or more.
    App::OrderedDict<ResourceType, std::int64_t> ResourceAmounts;
    /// When the regeneration interval in progress began, in game time.
    App::OrderedDict<ResourceType, std::int64_t> RenewableResourceTimestamps;

    std::int64_t GetResourceAmount(ResourceType type) const { return ResourceAmounts.Get(type); }
    std::int64_t GetResourceCap(ResourceType type) const;
    std::int64_t GetResourceRegenerationCap(ResourceType type) const;

    bool IsResourceAtCap(ResourceType type) const { return GetResourceAmount(type) >= GetResourceCap(type); }
    bool IsResourceAtRegenerationCap(ResourceType type) const;

    /// A price of NONE or of 0 can always be paid.
    bool HasEnoughResources(ResourceType type, std::int64_t amount) const;
    bool HasEnoughResources(const std::pair<ResourceType, std::int64_t>& price) const;

    void Members(auto&& member)
    {
        member("ResourceAmounts", ResourceAmounts);
        member("RenewableResourceTimestamps", RenewableResourceTimestamps);
    }
};

} // namespace GameLogic
