/*
 * Indexes the item table by id, by slot and as one list, so that lookups and random draws need not
 * search it.
 */
#include "content/items/ItemResources.h"

#include "content/items/ConfigItems.h"

namespace GameLogic
{

ItemResources::ItemResources()
{
    for (const auto& [id, item] : Config::ConfigItems::ItemTemplates())
    {
        AddEntry(id, item);
        // Both lists point at the rows of the static table, not at this object's own entries.
        m_allItems.push_back(&item);
        m_itemsByType[item.ItemType].push_back(&item);
    }
}

std::span<const ItemTemplate* const> ItemResources::GetItems(ItemType itemType) const
{
    const auto found = m_itemsByType.find(itemType);
    if (found == m_itemsByType.end())
        return {};
    return found->second;
}

const ItemTemplate& ItemResources::GetRandomItem(App::IRandom& random, ItemType itemType) const
{
    const auto candidates = itemType == ItemType::UNSPECIFIED ? GetItems() : GetItems(itemType);
    // Keeps the draw below from indexing an empty list.
    if (candidates.empty())
        return GetEntry("Boots001");
    return *candidates[random.Range(0, static_cast<int>(candidates.size()))];
}

} // namespace GameLogic
