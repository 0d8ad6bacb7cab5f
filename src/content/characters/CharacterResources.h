#pragma once

#include "content/characters/CharacterTemplate.h"
#include "core/csv/CsvDatabase.h"

#include <string>

namespace GameLogic
{

/// Every character template by id: the heroes, then the enemies.
class CharacterResources : public App::CsvDatabase<std::string, CharacterTemplate>
{
public:
    CharacterResources();
};

} // namespace GameLogic
