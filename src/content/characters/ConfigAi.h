#pragma once

#include "content/Table.h"
#include "content/characters/AiTemplate.h"
#include "content/characters/CharacterAi.h"

namespace Config::ConfigAi
{

const Table<GameLogic::CharacterAi, GameLogic::AiTemplate>& Templates();

/// Null for a value without a row.
const GameLogic::AiTemplate* GetTemplate(GameLogic::CharacterAi ai);

} // namespace Config::ConfigAi
