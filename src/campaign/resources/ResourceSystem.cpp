/*
 * Sets each renewable resource's saved time stamp against the game clock and runs the collect
 * command when a unit is due. Initialize fills the list of types that FixedUpdate walks, so until
 * it has run there is nothing to refresh. The crediting itself is left to the command.
 */
#include "campaign/resources/ResourceSystem.h"

#include "campaign/BaseCommand.h"
#include "campaign/GameState.h"
#include "campaign/resources/CmdCollectRenewableResource.h"
#include "content/economy/ConfigResources.h"
#include "core/time/TimeUtil.h"

namespace GameLogic
{

using App::MathUtil::SaturatingAdd;
using Config::ConfigResources::GetResourceTypeConfig;

constexpr float RefreshIntervalSeconds = 0.5f;

void ResourceSystem::Initialize()
{
    // Without this, a second Initialize would list each type twice.
    m_renewableResourceTypes.clear();
    for (const auto& [type, config] : Config::ConfigResources::ResourceTypeConfigs())
    {
        if (!config.IsRenewableResource())
            continue;
        m_renewableResourceTypes.push_back(type);
        CmdCollectRenewableResource::Execute(type);
    }
}

std::int64_t ResourceSystem::GetSecondsToNextRefresh(ResourceType type) const
{
    const std::int64_t* start = LoadedPlayer().Resources.RenewableResourceTimestamps.Find(type);
    // A type without a time stamp counts as due at once.
    if (!start)
        return 0;
    const std::int64_t due = SaturatingAdd(*start, GetResourceTypeConfig(type).RegenerationIntervalSeconds);
    return App::TimeUtil::GetSecondsRemaining(BaseCommand::Now(), due);
}

// With a cap of 20, 17 held, 300 seconds per unit and 40 left on the current one, the result is 40
// + 2 * 300 = 640.
std::int64_t ResourceSystem::GetSecondsToReachRegenerationCap(ResourceType type) const
{
    const auto& config = GetResourceTypeConfig(type);
    const std::int64_t missing = config.RegenerationCap - LoadedPlayer().Resources.GetResourceAmount(type);
    if (missing <= 0)
        return 0;
    // The first of the missing units is the one that is on its way.
    return SaturatingAdd(GetSecondsToNextRefresh(type), (missing - 1) * config.RegenerationIntervalSeconds);
}

bool ResourceSystem::ShouldTryRefresh(ResourceType type) const
{
    return GetSecondsToNextRefresh(type) == 0 && !LoadedPlayer().Resources.IsResourceAtRegenerationCap(type);
}

void ResourceSystem::FixedUpdate()
{
    const float now = Engine::Time::UnscaledNow();
    // The time of the last look moves only when a profile is loaded, so the wait for a profile
    // does not delay the first look after it.
    if (now <= m_lastRefreshTimestamp + RefreshIntervalSeconds || !FindLoadedPlayer())
        return;
    m_lastRefreshTimestamp = now;
    for (const ResourceType type : m_renewableResourceTypes)
    {
        if (ShouldTryRefresh(type))
            CmdCollectRenewableResource::Execute(type);
    }
}

} // namespace GameLogic
