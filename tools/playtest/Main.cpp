/*
 * Reads the command line into one Options object and runs the scenario that was named. A
 * subcommand only stores its function in a pointer, which is called once parsing is complete.
 * Success prints the scenario's result line; an exception prints its message to stderr and a
 * failed result to stdout, so both endings leave a result line and a matching exit code.
 */
#include "playtest/Scenario.h"
#include "support/TemporaryFolder.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
{
    Playtest::Options options;
    std::string (*scenario)(const Playtest::Options&) = nullptr;

    CLI::App commandLine("Plays the game without a player. The last line tells how it went.", "playtest");
    // Exactly one subcommand must be given, so the pointer is set whenever parsing succeeds.
    commandLine.require_subcommand(1);
    const auto addScenario = [&](const char* name, const char* description, auto play)
    {
        // The function is captured by value, as the parameter is gone by the time the callback
        // runs; the pointer lives in main and is captured by reference.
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

    const auto addGameScenario = [&](const char* name, const char* description, auto play)
    {
        CLI::App* command = addScenario(name, description, play);
        const auto setSize = [&](const std::array<int, 2>& size) { options.WindowSize = {size[0], size[1]}; };
        // The text is split at the x, so 1280x720 arrives as 1280 and 720, and each part must be
        // positive.
        command->add_option_function<std::array<int, 2>>("--size", setSize, "1280x720 otherwise")
            ->delimiter('x')
            ->check(CLI::PositiveNumber)
            ->type_name("WxH");
        command->add_option("--shots", options.ShotFolder, "Save a picture of each screen and key moment there")
            ->type_name("DIR");
        return command;
    };
    // The monkey and the frames scenario get no such flag, since they always steer by keys.
    for (CLI::App* command :
         {addGameScenario("first-run", "A new player's first quarter of an hour", Playtest::PlayFirstRun),
          addGameScenario("campaign", "Everything that the game has to offer", Playtest::PlayCampaign)})
        command->add_flag_callback(
            "--keys", [&] { options.Controls = Playtest::Controls::Keys; }, "Fight with the keyboard, not by touch");

    CLI::App* monkey = addGameScenario("monkey", "Random input, which must not break the game", Playtest::PlayMonkey);
    monkey->add_option("--frames", options.Frames)->check(CLI::NonNegativeNumber);
    monkey->add_flag("--veteran", options.Veteran, "Play through the tutorials first");
    addGameScenario("frames", "Times the frames of a crowded fight", Playtest::PlayFrames);
    // Returns from main on its own after a mistake or a request for help.
    CLI11_PARSE(commandLine, argc, argv);

    try
    {
        // Declared before the scenario runs and in the same scope, so it outlives the play that
        // may use it.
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
