#include "campaign/heroes/ItemInventory.h"

#include "content/NameOrder.h"

#include <algorithm>

namespace GameLogic
{

namespace
{

template <typename Items, typename Value, typename Projection>
auto FindItem(Items& items, const Value& value, Projection projection)
{
    const auto found = std::ranges::find(items, value, projection);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

void ItemInventory::Inject(const Config::StaticConfiguration& config)
{
    for (ItemInstance& item : Instances)
        item.Inject(config);
}

const ItemInstance* ItemInventory::GetFirstItemInstance(ItemType itemType) const
{
    return FindItem(Instances, itemType, &ItemInstance::Type);
}

const ItemInstance* ItemInventory::GetFirstItemInstance(std::string_view itemId) const
{
    return FindItem(Instances, itemId, &ItemInstance::ItemId);
}

const ItemInstance* ItemInventory::GetItemInstance(int uid) const
{
    return FindItem(Instances, uid, &ItemInstance::Uid);
}

ItemInstance* ItemInventory::GetItemInstance(int uid)
{
    return FindItem(Instances, uid, &ItemInstance::Uid);
}

bool ItemInventory::HasItemInstance(const ItemInstance& item) const
{
    return std::ranges::any_of(Instances, [&](const ItemInstance& owned) { return &owned == &item; });
}

bool ItemInventory::CanLevelUpItem(const Player& player) const
{
    return std::ranges::any_of(Instances, [&](const ItemInstance& item) { return item.CanLevelUp(player); });
}

int ItemInventory::ItemInstanceQualityComparison(const ItemInstance& x, const ItemInstance& y)
{
    if (x.Level != y.Level)
        return x.Level > y.Level ? -1 : 1;
    if (const int byName = Config::CompareNames(x.Template->Name, y.Template->Name); byName != 0)
        return byName;
    return (x.Uid > y.Uid) - (x.Uid < y.Uid);
}

} // namespace GameLogic
