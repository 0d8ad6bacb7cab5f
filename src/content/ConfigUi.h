#pragma once

#include "content/Table.h"
#include "content/items/CoreStatType.h"
#include "core/math/Easing.h"
#include "core/settings/SpriteAtlasEntry.h"

#include <string>

namespace Config::ConfigUi
{

// What gets a marker at the screen's edge while it is out of sight.
inline constexpr bool OobMarkersVisibleForEnemies = false;
inline constexpr bool OobMarkersVisibleForPortals = true;
inline constexpr bool OobMarkersVisibleForPowerups = true;

/// How dark the screen gets behind a popup.
inline constexpr float MenuBackgroundAlpha = 0.8f;
inline constexpr App::Easing::Function MenuEasingOut = App::Easing::Function::OUT_CUBIC;
// Seconds.
inline constexpr float MenuTransitionDurationIn = 0.08f;
inline constexpr float MenuTransitionDurationOut = 0.04f;
/// The scale that an opening panel grows from.
inline constexpr float MenuTransitionScale = 0.9f;

struct CoreStatVisualConfig
{
    std::string Name;
    App::SpriteAtlasEntry Sprite;
};

const Table<GameLogic::CoreStatType, CoreStatVisualConfig>& CoreStatVisualConfigs();

/// Throws for a value without a row.
const CoreStatVisualConfig& GetCoreStatVisualConfig(GameLogic::CoreStatType type);

} // namespace Config::ConfigUi
