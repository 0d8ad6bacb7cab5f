#include "campaign/resources/CmdClaimReward.h"

#include "campaign/BaseCommand.h"
#include "campaign/GameState.h"

namespace GameLogic::CmdClaimReward
{

void Execute(int index, bool skipVisualization)
{
    Player& player = LoadedPlayer();
    std::vector<Reward>& rewards = player.Rewards.UnclaimedRewards;
    BaseCommand::ConsumeReward(player, rewards.at(index), skipVisualization);
    rewards.erase(rewards.begin() + index);
}

} // namespace GameLogic::CmdClaimReward
