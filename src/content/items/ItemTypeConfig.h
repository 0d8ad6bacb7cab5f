#pragma once

#include "content/economy/ResourceType.h"

#include <string>

namespace GameLogic
{

/// What all items of one slot have in common.
struct ItemTypeConfig
{
    std::string Name;
    std::string NamePlural;
    /// The material that levelling them up consumes.
    ResourceType UpgradeScroll = ResourceType::NONE;
};

} // namespace GameLogic
