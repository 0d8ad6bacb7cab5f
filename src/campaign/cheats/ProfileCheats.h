#pragma once

#include "campaign/cheats/ConsoleCommands.h"
#include "content/economy/ResourceType.h"

#include <cstdint>

// The cheats that act on the profile.
namespace GameLogic
{

/// `campaign`: marks every episode completed.
class CmdCheatCompleteCampaign final : public IGameplayCommand
{
public:
    Routine ExecuteRoutine() override;
};

/// `resource energy 10`: a negative amount spends.
class CmdCheatGainResources final : public IGameplayCommand
{
public:
    explicit CmdCheatGainResources(CommandArguments words);
    Routine ExecuteRoutine() override;

private:
    ResourceType m_resourceType;
    std::int64_t m_amount;
};

/// `time 3600`: moves the game's clock by so many seconds, in development builds.
class CmdCheatSkipTime final : public IGameplayCommand
{
public:
    explicit CmdCheatSkipTime(CommandArguments words) : m_seconds(ParseArgument<std::int64_t>(words, 0)) {}
    Routine ExecuteRoutine() override;

private:
    std::int64_t m_seconds;
};

} // namespace GameLogic
