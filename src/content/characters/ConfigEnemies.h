#pragma once

#include "content/characters/CharacterTemplate.h"

#include <vector>

namespace Config::ConfigEnemies
{

/// To find one by id, ask the static configuration's CharacterResources.
const std::vector<GameLogic::CharacterTemplate>& Enemies();

} // namespace Config::ConfigEnemies
