#pragma once

#include "content/economy/ResourceType.h"
#include "core/containers/OrderedDict.h"

#include <cstdint>

namespace GameLogic
{

/// What a run has earned, in the order in which the main menu will hand it over.
struct GameplayRewards
{
    App::OrderedDict<ResourceType, std::int64_t> Resources;

    void Add(ResourceType type, std::int64_t amount) { Resources.Set(type, Resources.GetOr(type) + amount); }
};

} // namespace GameLogic
