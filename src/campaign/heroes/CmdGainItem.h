#pragma once

#include "campaign/BaseCommand.h"

namespace GameLogic::CmdGainItem
{

/// Gives the hero at that index a new item.
inline void Execute(int characterIdx, const std::string& itemId, int level, Player& player,
                    const Config::StaticConfiguration& config)
{
    BaseCommand::GainItemInstance(characterIdx, itemId, level, player, config);
}

} // namespace GameLogic::CmdGainItem
