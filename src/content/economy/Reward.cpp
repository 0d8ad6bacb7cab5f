/*
 * Turns a reward's stored id back into the resource that it names, or throws.
 */
#include "content/economy/Reward.h"

#include "engine/assets/EnumNames.h"

#include <stdexcept>

namespace GameLogic
{

ResourceType Reward::GetIdAsResourceType() const
{
    if (const auto type = Engine::ParseEnum<ResourceType>(Id))
        return *type;
    throw std::invalid_argument("The reward id '" + Id + "' names no resource");
}

} // namespace GameLogic
