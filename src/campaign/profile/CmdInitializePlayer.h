#pragma once

#include "campaign/profile/Player.h"

namespace GameLogic::CmdInitializePlayer
{

/// Equips a new profile, or repairs a loaded one, so that the rest of the game can rely on an active hero, known
/// templates and an amount for every resource. Rewards that were left unclaimed are paid out.
void Execute(Player& player, bool isNew, const Config::StaticConfiguration& config);

/// Forgets ad cooldowns that are over 60 days old, and starts the day's counts if that is due.
void MutateAds(Player& player, std::int64_t timeNow);

} // namespace GameLogic::CmdInitializePlayer
