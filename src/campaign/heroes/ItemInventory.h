#pragma once

#include "campaign/heroes/ItemInstance.h"

#include <deque>
#include <string_view>

namespace GameLogic
{

/// The items of one hero.
struct ItemInventory
{
    /// A deque, so that a menu can hold on to an item while another is gained.
    std::deque<ItemInstance> Instances;

    void Inject(const Config::StaticConfiguration& config);

    // Null when there is none.
    const ItemInstance* GetFirstItemInstance(ItemType itemType) const;
    const ItemInstance* GetFirstItemInstance(std::string_view itemId) const;
    const ItemInstance* GetFirstItemInstance(const ItemTemplate& item) const { return GetFirstItemInstance(item.Id); }
    const ItemInstance* GetItemInstance(int uid) const;
    ItemInstance* GetItemInstance(int uid);

    bool HasItemInstance(ItemType itemType) const { return GetFirstItemInstance(itemType) != nullptr; }
    bool HasItemInstance(std::string_view itemId) const { return GetFirstItemInstance(itemId) != nullptr; }
    bool HasItemInstance(int uid) const { return GetItemInstance(uid) != nullptr; }
    /// That very object.
    bool HasItemInstance(const ItemInstance& item) const;

    /// Whether the player can afford to level up any of them.
    bool CanLevelUpItem(const Player& player) const;

    /// Negative when `x` is shown first: the higher level, then by name, then the older.
    static int ItemInstanceQualityComparison(const ItemInstance& x, const ItemInstance& y);

    void Members(auto&& member) { member("Instances", Instances); }
};

} // namespace GameLogic
