#include "playtest/Scenario.h"
#include "support/TemporaryFolder.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
{
    Playtest::Options options;
    std::string (*scenario)(const Playtest::Options&) = nullptr;

    CLI::App commandLine("Plays the game without a player. The last line tells how it went.", "playtest");
    commandLine.require_subcommand(1);
    const auto addScenario = [&](const char* name, const char* description, auto play)
    {
        CLI::App* command =
            commandLine.add_subcommand(name, description)->callback([&scenario, play] { scenario = play; });
        command->add_option("--seed", options.Seed, "The same seed gives the same run");
        command->add_option("--data-dir", options.DataFolder, "A temporary folder otherwise")->type_name("DIR");
        return command;
    };

    CLI::App* room = addScenario("room", "A bot fights one room, without a view", Playtest::PlayRoom);
    room->add_option("--episode", options.Episode)->required();
    room->add_flag("--immune", options.Immune, "The hero cannot be hurt");
    room->add_flag("--stand-still", options.StandStill, "The hero moves only to collect a round's rewards");
    CLI11_PARSE(commandLine, argc, argv);

    try
    {
        const TemporaryFolder temporary;
        if (options.DataFolder.empty())
            options.DataFolder = temporary.Path();
        fmt::print("{}\n", scenario(options));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        fmt::print(stderr, "playtest: {}\n", failure.what());
        fmt::print("result=failed\n");
        return EXIT_FAILURE;
    }
}
