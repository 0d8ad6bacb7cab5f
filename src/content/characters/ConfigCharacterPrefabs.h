#pragma once

#include "content/Table.h"
#include "content/characters/CharacterPrefab.h"
#include "content/characters/CharacterPrefabTemplate.h"

namespace Config::ConfigCharacterPrefabs
{

const Table<GameLogic::CharacterPrefab, GameLogic::CharacterPrefabTemplate>& Templates();

/// Null for a value without a row.
const GameLogic::CharacterPrefabTemplate* GetTemplate(GameLogic::CharacterPrefab prefab);

} // namespace Config::ConfigCharacterPrefabs
