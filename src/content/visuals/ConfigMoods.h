#pragma once

#include "content/Table.h"
#include "content/visuals/MoodTemplate.h"
#include "content/visuals/MoodType.h"

namespace Config::ConfigMoods
{

const Table<GameLogic::MoodType, View::MoodTemplate>& MoodTemplates();

/// Null for a value without a row.
const View::MoodTemplate* GetMoodTemplate(GameLogic::MoodType type);

} // namespace Config::ConfigMoods
