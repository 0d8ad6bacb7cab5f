#include "campaign/cheats/ProfileCheats.h"

#include "campaign/BaseCommand.h"
#include "campaign/GameState.h"
#include "content/stages/ConfigCampaign.h"

namespace GameLogic
{

namespace
{

ResourceType ParseResourceType(CommandArguments words)
{
    for (const auto& [type, name] : Engine::EnumEntries<ResourceType>)
    {
        if (!words.empty() && App::Parsing::EqualsIgnoreCase(name, words.front()))
            return type;
    }
    throw std::invalid_argument("Argument 1 must name a resource.");
}

} // namespace

Routine CmdCheatCompleteCampaign::ExecuteRoutine()
{
    Campaign& campaign = LoadedPlayer().Campaign;
    campaign.HighestEpisodeCompleted = Config::ConfigCampaign::GetMaxEpisodeNumber();
    campaign.HighestStageCompleted = 0;
    campaign.HighestRoundCompleted = 0;
    co_return;
}

CmdCheatGainResources::CmdCheatGainResources(CommandArguments words)
    : m_resourceType(ParseResourceType(words)), m_amount(ParseArgument<int>(words, 1))
{
}

Routine CmdCheatGainResources::ExecuteRoutine()
{
    BaseCommand::AlterResources(LoadedPlayer(), m_resourceType, m_amount, false, RewardContextType::Cheat);
    co_return;
}

Routine CmdCheatSkipTime::ExecuteRoutine()
{
    std::int64_t& offset = LoadedPlayer().Metadata.CheatLocalTimeOffset;
    offset = App::MathUtil::SaturatingAdd(offset, m_seconds);
    co_return;
}

} // namespace GameLogic
