#include "campaign/cheats/ConsoleCommands.h"

#include "campaign/cheats/ProfileCheats.h"
#include "gameplay/cheats/RoomCheats.h"

namespace GameLogic
{

namespace
{

template <typename Command>
std::unique_ptr<IGameplayCommand> Create([[maybe_unused]] CommandArguments words)
{
    if constexpr (std::constructible_from<Command, CommandArguments>)
        return std::make_unique<Command>(words);
    else
        return std::make_unique<Command>();
}

constexpr ConsoleCommandAttribute Commands[]{
    {"clear", Create<CmdCheatClear>},
    {"damage", Create<CmdCheatDealDamageToHero>},
    {"hp", Create<CmdCheatGainHp>},
    {"powerup", Create<CmdCheatPowerup>},
    {"round", Create<CmdCheatSkipToRound>},
    {"campaign", Create<CmdCheatCompleteCampaign>},
    {"resource", Create<CmdCheatGainResources>},
    {"time", Create<CmdCheatSkipTime>},
};

} // namespace

std::span<const ConsoleCommandAttribute> ConsoleCommands()
{
    return Commands;
}

const ConsoleCommandAttribute* FindConsoleCommand(std::string_view id)
{
    for (const ConsoleCommandAttribute& command : Commands)
    {
        if (App::Parsing::EqualsIgnoreCase(command.CommandId, id))
            return &command;
    }
    return nullptr;
}

} // namespace GameLogic
