#pragma once

#include "campaign/cheats/IGameplayCommand.h"
#include "core/text/Parsing.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace GameLogic
{

/// The words that were typed after a command's id.
using CommandArguments = std::span<const std::string>;

/// One command that the cheat console knows.
struct ConsoleCommandAttribute
{
    /// In lower case.
    std::string_view CommandId;
    /// Throws std::invalid_argument for a missing or malformed word.
    std::unique_ptr<IGameplayCommand> (*Create)(CommandArguments);
};

std::span<const ConsoleCommandAttribute> ConsoleCommands();

/// Letter case does not matter. Null for an unknown id.
const ConsoleCommandAttribute* FindConsoleCommand(std::string_view id);

/// For the commands' constructors; throws std::invalid_argument.
template <std::integral T>
T ParseArgument(CommandArguments words, std::size_t index)
{
    if (const auto number = index < words.size() ? App::Parsing::TryParseNumber<T>(words[index]) : std::nullopt)
        return *number;
    throw std::invalid_argument("Argument " + std::to_string(index + 1) + " must be a whole number.");
}

} // namespace GameLogic
