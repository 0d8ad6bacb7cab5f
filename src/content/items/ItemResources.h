#pragma once

#include "content/items/ItemTemplate.h"
#include "core/csv/CsvDatabase.h"
#include "core/random/IRandom.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace GameLogic
{

/// Every item that a hero can wear, by id and by slot, in the order of the item table.
class ItemResources : public App::CsvDatabase<std::string, ItemTemplate>
{
public:
    ItemResources();

    std::span<const ItemTemplate* const> GetItems() const { return m_allItems; }
    std::span<const ItemTemplate* const> GetItems(ItemType itemType) const;

    /// UNSPECIFIED draws from every slot; a slot without items yields the standard boots.
    const ItemTemplate& GetRandomItem(App::IRandom& random, ItemType itemType) const;

private:
    std::vector<const ItemTemplate*> m_allItems;
    std::map<ItemType, std::vector<const ItemTemplate*>> m_itemsByType;
};

} // namespace GameLogic
