/*
 * Holds the display name and icon of each core stat in one table, and looks a stat up in it.
 */
#include "content/ConfigUi.h"

namespace Config::ConfigUi
{

using App::SpriteAtlasId::Gameplay;
using GameLogic::CoreStatType;

const Table<CoreStatType, CoreStatVisualConfig>& CoreStatVisualConfigs()
{
    // NONE has a row of defaults, so looking it up gives an empty name instead of throwing.
    static const Table<CoreStatType, CoreStatVisualConfig> table{
        {CoreStatType::NONE, {}},
        {CoreStatType::Attack, {.Name = "Attack", .Sprite = {Gameplay, "picto_damage"}}},
        {CoreStatType::Health, {.Name = "Health", .Sprite = {Gameplay, "picto_health"}}},
    };
    return table;
}

const CoreStatVisualConfig& GetCoreStatVisualConfig(CoreStatType type)
{
    return CoreStatVisualConfigs().Get(type);
}

} // namespace Config::ConfigUi
