#pragma once

#include "content/characters/CharacterResources.h"
#include "content/items/ItemResources.h"

namespace Config
{

/// The two databases that turn the ids in a profile or a wave into templates. The boot makes one.
class StaticConfiguration
{
public:
    GameLogic::CharacterResources CharacterResources;
    GameLogic::ItemResources ItemResources;

    /// Both databases, filled from the content tables.
    static StaticConfiguration CreateDefault() { return {}; }
};

} // namespace Config
