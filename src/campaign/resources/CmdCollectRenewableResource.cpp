#include "campaign/resources/CmdCollectRenewableResource.h"

#include "campaign/BaseCommand.h"
#include "campaign/GameState.h"
#include "content/economy/ConfigResources.h"
#include "core/time/TimeUtil.h"

namespace GameLogic::CmdCollectRenewableResource
{

void Execute(ResourceType type)
{
    Player& player = LoadedPlayer();
    ResourceInventory& resources = player.Resources;
    auto& timestamps = resources.RenewableResourceTimestamps;
    const std::int64_t now = BaseCommand::Now();
    if (!timestamps.ContainsKey(type))
        timestamps.Add(type, now);

    const auto& config = Config::ConfigResources::GetResourceTypeConfig(type);
    const std::int64_t interval = config.RegenerationIntervalSeconds;
    const std::int64_t elapsed = App::TimeUtil::GetElapsedSecondsSince(now, timestamps.Get(type));
    const std::int64_t missing = std::max<std::int64_t>(config.RegenerationCap - resources.GetResourceAmount(type), 0);
    const std::int64_t gained = interval > 0 ? std::min(elapsed / interval, missing) : 0;

    BaseCommand::AlterResources(player, type, gained, false, RewardContextType::RenewableResource);
    if (!resources.IsResourceAtRegenerationCap(type))
        timestamps.Set(type, std::max<std::int64_t>(now - (elapsed - gained * interval), 0));
}

} // namespace GameLogic::CmdCollectRenewableResource
