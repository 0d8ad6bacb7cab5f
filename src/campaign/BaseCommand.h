#pragma once

#include "campaign/profile/Player.h"

/// The steps that the player commands share. A command is a namespace whose name begins with Cmd, and nothing else
/// changes the profile. Commands check no price: the screen that offers them does.
namespace GameLogic::BaseCommand
{

/// The game's clock, in seconds since 1970.
std::int64_t Now();

/// Adds or takes a resource, within 0 and its cap, and returns the change that was really made.
/// `skipVisualization` is for a caller that shows the change itself.
std::int64_t AlterResources(Player& player, ResourceType type, std::int64_t amount, bool skipVisualization,
                            RewardContextType context);

/// Pays out a reward and its sub-rewards, once.
void ConsumeReward(Player& player, Reward& reward, bool skipVisualization);

/// Throws, and changes nothing, when there is no such hero or item.
ItemInstance& GainItemInstance(int characterIdx, const std::string& itemId, int level, Player& player,
                               const Config::StaticConfiguration& config);

} // namespace GameLogic::BaseCommand
