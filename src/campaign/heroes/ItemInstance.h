#pragma once

#include "content/items/ItemTemplate.h"
#include "content/items/ItemTypeConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Config
{
class StaticConfiguration;
}

namespace GameLogic
{

struct Player;

/// An item that the player owns.
struct ItemInstance
{
    /// Unique within the profile.
    int Uid = 0;
    std::string ItemId;
    int Level = 0;
    int Rarity = 0;
    /// Set by Inject.
    const ItemTemplate* Template = nullptr;

    void Inject(const Config::StaticConfiguration& config);

    ItemType Type() const { return Template->ItemType; }
    const ItemTypeConfig& TypeConfig() const;

    int GetMaxLevel() const;
    bool IsAtMaxLevel() const { return Level >= GetMaxLevel(); }
    bool HasEnoughResourcesForLevelUp(const Player& player) const;
    bool CanLevelUp(const Player& player, bool ignoreResources = false) const;

    // What the item adds to its stat, at its own level or at another.
    std::int64_t GetCoreStatValue(std::optional<int> overrideLevel = {}) const;
    std::pair<CoreStatType, std::int64_t> GetCoreStatInfo(std::optional<int> overrideLevel = {}) const;

    void Members(auto&& member)
    {
        member("Uid", Uid);
        member("ItemId", ItemId);
        member("Level", Level);
        member("Rarity", Rarity);
    }
};

} // namespace GameLogic
