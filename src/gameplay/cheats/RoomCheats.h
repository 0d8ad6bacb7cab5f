#pragma once

#include "campaign/cheats/ConsoleCommands.h"

// The cheats that act on the room. Outside one they do nothing.
namespace GameLogic
{

/// `clear`: kills every enemy.
class CmdCheatClear final : public IGameplayCommand
{
public:
    static void Execute();
    Routine ExecuteRoutine() override;
};

/// `damage 50`: hurts the hero, while the fight is on.
class CmdCheatDealDamageToHero final : public IGameplayCommand
{
public:
    explicit CmdCheatDealDamageToHero(CommandArguments words) : m_amount(ParseArgument<std::int64_t>(words, 0)) {}
    Routine ExecuteRoutine() override;

private:
    std::int64_t m_amount;
};

/// `hp 50`: heals the hero.
class CmdCheatGainHp final : public IGameplayCommand
{
public:
    explicit CmdCheatGainHp(CommandArguments words) : m_amount(ParseArgument<std::int64_t>(words, 0)) {}
    Routine ExecuteRoutine() override;

private:
    std::int64_t m_amount;
};

/// `powerup`: as if the hero had picked one up.
class CmdCheatPowerup final : public IGameplayCommand
{
public:
    static void Execute();
    Routine ExecuteRoutine() override;
};

/// `round 5`: starts the room again at that round, if it has one.
class CmdCheatSkipToRound final : public IGameplayCommand
{
public:
    explicit CmdCheatSkipToRound(CommandArguments words) : m_targetRound(ParseArgument<int>(words, 0)) {}
    Routine ExecuteRoutine() override;

private:
    int m_targetRound;
};

} // namespace GameLogic
