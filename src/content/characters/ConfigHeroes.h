#pragma once

#include "content/characters/CharacterTemplate.h"

#include <vector>

namespace Config::ConfigHeroes
{

const std::vector<GameLogic::CharacterTemplate>& Heroes();

/// The place of that very object in Heroes(), or -1.
int GetTemplateIndex(const GameLogic::CharacterTemplate& hero);

} // namespace Config::ConfigHeroes
