#pragma once

namespace GameLogic
{

/// What a profile holds amounts of. The scrolls are the materials that level up items.
/// Saved profiles store these by name.
enum class ResourceType
{
    NONE,
    Coin,
    Gem,
    Energy,
    ScrollBoots,
    ScrollGloves,
    ScrollWeapon,
    ScrollArmor,
};

} // namespace GameLogic
