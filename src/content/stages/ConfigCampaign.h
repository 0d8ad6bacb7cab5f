#pragma once

#include "content/stages/CampaignTemplates.h"

#include <cstdint>
#include <vector>

namespace Config::ConfigCampaign
{

inline constexpr std::int64_t EntryEnergyCost = 5;

const std::vector<GameLogic::EpisodeTemplate>& EpisodeTemplates();

int GetMaxEpisodeNumber();

/// Numbered from 1; null when there is no such episode.
const GameLogic::EpisodeTemplate* GetEpisodeTemplate(int episodeNumber);

} // namespace Config::ConfigCampaign
