/*
 * Sets the amounts held against the limits in the resource configuration. The limits are looked up
 * on each call and are not saved with the profile.
 */
#include "campaign/resources/ResourceInventory.h"

#include "content/economy/ConfigResources.h"

namespace GameLogic
{

using Config::ConfigResources::GetResourceTypeConfig;

std::int64_t ResourceInventory::GetResourceCap(ResourceType type) const
{
    return GetResourceTypeConfig(type).ResourceCap;
}

std::int64_t ResourceInventory::GetResourceRegenerationCap(ResourceType type) const
{
    return GetResourceTypeConfig(type).RegenerationCap;
}

bool ResourceInventory::IsResourceAtRegenerationCap(ResourceType type) const
{
    return GetResourceAmount(type) >= GetResourceRegenerationCap(type);
}

bool ResourceInventory::HasEnoughResources(ResourceType type, std::int64_t amount) const
{
    // NONE and 0 are tested first, so such a price passes without a look-up of the amount held.
    // With 50 held, 50 can be paid and 51 cannot.
    return type == ResourceType::NONE || amount == 0 || GetResourceAmount(type) >= amount;
}

bool ResourceInventory::HasEnoughResources(const std::pair<ResourceType, std::int64_t>& price) const
{
    return HasEnoughResources(price.first, price.second);
}

} // namespace GameLogic
