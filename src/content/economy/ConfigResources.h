#pragma once

#include "content/Table.h"
#include "content/economy/ResourceType.h"
#include "core/settings/SpriteAtlasEntry.h"
#include "core/text/ColorInt.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Config::ConfigResources
{

/// How one resource is shown, capped and renewed.
struct ResourceTypeConfig
{
    std::string Name;
    std::string NamePlural;
    std::string UsageDescription;
    std::string ObtainedFromDescription;
    App::SpriteAtlasEntry Icon;
    /// The picture that flies to the HUD.
    App::SpriteAtlasEntry Floater;
    App::ColorInt Color;
    /// The most that a profile can hold.
    std::int64_t ResourceCap = std::numeric_limits<std::int64_t>::max();
    /// 0 for a resource that does not come back by itself.
    int RegenerationIntervalSeconds = 0;
    /// Regeneration stops here; other sources may go further.
    std::int64_t RegenerationCap = 0;
    bool IsDisabled = false;
    /// A material for levelling up items.
    bool IsScroll = false;

    bool IsRenewableResource() const { return RegenerationIntervalSeconds > 0; }
};

const Table<GameLogic::ResourceType, std::int64_t>& StartingResources();
const Table<GameLogic::ResourceType, ResourceTypeConfig>& ResourceTypeConfigs();

/// In the order of the table.
const std::vector<GameLogic::ResourceType>& AllScrollResources();

/// Throws for a value without a row.
const ResourceTypeConfig& GetResourceTypeConfig(GameLogic::ResourceType type);

} // namespace Config::ConfigResources
