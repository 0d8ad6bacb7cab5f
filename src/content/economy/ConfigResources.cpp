/*
 * Describes the resources a player can own and the amounts a profile starts with. Tables are built
 * on first use; the list of scrolls is derived from the descriptions, so the two cannot disagree.
 */
#include "content/economy/ConfigResources.h"

namespace Config::ConfigResources
{

using App::SpriteAtlasId::Gameplay;
using GameLogic::ResourceType;
using enum ResourceType;

namespace
{

constexpr App::ColorInt Gold{255, 194, 26, 255};

// The shared description of the four item materials, which differ in name and sprite alone. The
// plural is made by adding an "s", as in "Boot materials", so a name with an irregular plural does
// not fit here.
ResourceTypeConfig Scroll(const std::string& name, const char* sprite)
{
    return {.Name = name,
            .NamePlural = name + "s",
            .UsageDescription = "Used to level up items",
            .ObtainedFromDescription = "Obtained by playing stages",
            .Icon = {Gameplay, sprite},
            .Floater = {Gameplay, sprite},
            .Color = Gold,
            .ResourceCap = 100,
            .IsScroll = true};
}

// Goes by the IsScroll flag, so a resource whose row is made with Scroll() joins the list without
// a change here. The order is that in which the table is iterated.
std::vector<ResourceType> FindScrolls()
{
    std::vector<ResourceType> scrolls;
    for (const auto& [type, config] : ResourceTypeConfigs())
    {
        if (config.IsScroll)
            scrolls.push_back(type);
    }
    return scrolls;
}

} // namespace

const Table<ResourceType, std::int64_t>& StartingResources()
{
    // Energy starts at 30, equal to its RegenerationCap below. The scrolls have no row, so code
    // that reads this table must cope with a missing type.
    static const Table<ResourceType, std::int64_t> table{{Coin, 1000}, {Gem, 0}, {Energy, 30}};
    return table;
}

const Table<ResourceType, ResourceTypeConfig>& ResourceTypeConfigs()
{
    static const Table<ResourceType, ResourceTypeConfig> table{
        {NONE, {}},
        {Coin,
         {.Name = "Coin",
          .NamePlural = "Coins",
          .UsageDescription = "Used to level up heroes and items",
          .ObtainedFromDescription = "Obtained by playing stages",
          .Icon = {Gameplay, "resource_coin"},
          .Floater = {Gameplay, "resource_coin"},
          .Color = Gold,
          .ResourceCap = 10000}},
        {Gem,
         {.Name = "Gem",
          .NamePlural = "Gems",
          .Icon = {Gameplay, "resource_gem"},
          .Floater = {Gameplay, "resource_gem"},
          .Color = {140, 243, 16, 255},
          .IsDisabled = true}},
        {Energy,
         {.Name = "Energy",
          .NamePlural = "Energy",
          .Icon = {Gameplay, "resource_energy"},
          .Floater = {Gameplay, "resource_energy"},
          .Color = {88, 234, 88, 255},
          .RegenerationIntervalSeconds = 900,
          .RegenerationCap = 30}},
        {ScrollArmor, Scroll("Armor material", "resource_token_armor")},
        {ScrollGloves, Scroll("Glove material", "resource_token_gloves")},
        {ScrollBoots, Scroll("Boot material", "resource_token_boots")},
        {ScrollWeapon, Scroll("Weapon material", "resource_token_weapon")},
    };
    return table;
}

const std::vector<ResourceType>& AllScrollResources()
{
    // Calls ResourceTypeConfigs() while being initialised, so that table must not in turn depend
    // on this list.
    static const std::vector<ResourceType> scrolls = FindScrolls();
    return scrolls;
}

const ResourceTypeConfig& GetResourceTypeConfig(ResourceType type)
{
    // Throws for a type without a row; the reference stays valid between calls.
    return ResourceTypeConfigs().Get(type);
}

} // namespace Config::ConfigResources
