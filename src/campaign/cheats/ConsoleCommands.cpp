#include "campaign/cheats/ConsoleCommands.h"

#include "campaign/cheats/ProfileCheats.h"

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
