#pragma once

namespace GameLogic
{

/// The slot that an item is worn in.
enum class ItemType
{
    UNSPECIFIED,
    Weapon,
    Gloves,
    Boots,
    Armor,
};

} // namespace GameLogic
