#pragma once

#include "content/Table.h"
#include "content/items/ItemTemplate.h"
#include "content/items/ItemTypeConfig.h"

#include <string>

namespace Config::ConfigItems
{

const Table<std::string, GameLogic::ItemTemplate>& ItemTemplates();
const Table<GameLogic::ItemType, GameLogic::ItemTypeConfig>& ItemTypeConfigs();

// Both throw for a key without a row.
const GameLogic::ItemTemplate& GetTemplate(const std::string& id);
const GameLogic::ItemTypeConfig& GetItemTypeConfig(GameLogic::ItemType itemType);

} // namespace Config::ConfigItems
