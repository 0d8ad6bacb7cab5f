#pragma once

#include "campaign/heroes/CharacterInstance.h"

#include <vector>

namespace GameLogic
{

/// The player's heroes. Once a profile is loaded there is at least one, and they keep their addresses.
struct CharacterInventory
{
    std::vector<CharacterInstance> Instances;
    int ActiveIndex = 0;

    const CharacterInstance& ActiveCharacter() const { return Instances.at(ActiveIndex); }
    CharacterInstance& ActiveCharacter() { return Instances.at(ActiveIndex); }

    void Inject(const Config::StaticConfiguration& config)
    {
        for (CharacterInstance& hero : Instances)
            hero.Inject(config);
    }

    void Members(auto&& member)
    {
        member("Instances", Instances);
        member("ActiveIndex", ActiveIndex);
    }
};

} // namespace GameLogic
