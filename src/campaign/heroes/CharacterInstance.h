#pragma once

#include "campaign/heroes/ItemInventory.h"
#include "content/characters/CharacterTemplate.h"

namespace GameLogic
{

/// A hero that the player owns.
struct CharacterInstance
{
    std::string CharacterId;
    ItemInventory Items;
    /// Set by Inject.
    const CharacterTemplate* Template = nullptr;

    void Inject(const Config::StaticConfiguration& config);

    // The template's base value and what the items add.
    std::int64_t GetAttackCoreStat() const;
    std::int64_t GetHealthCoreStat() const;

    void Members(auto&& member)
    {
        member("CharacterId", CharacterId);
        member("Items", Items);
    }
};

} // namespace GameLogic
