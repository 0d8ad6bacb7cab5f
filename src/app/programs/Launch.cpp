/*
 * Turns the command line into game and window options, plays the game and maps the outcome to an
 * exit code. Launch ties each option to a field, so parsing fills the structs that Play takes.
 * Play settles the data folder and the seed, opens the window host and runs the game on it.
 */
#include "app/programs/Launch.h"

#include "app/Game.h"
#include "core/settings/ConfigBuild.h"
#include "core/settings/ConfigVersioning.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/window/WindowHost.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <random>

namespace App
{
namespace
{

constexpr int UsageError = 2;

constexpr int SmallestWindowSide = 120;
constexpr int LargestWindowSide = 8192;

/// Reads "1280x720"; throws CLI::ValidationError.
Engine::Vector2Int ParseWindowSize(std::string_view text)
{
    const auto side = [](std::string_view digits)
    {
        int value = 0;
        // The text is a number only if reading stopped at its very end, so "1280px" is refused. An
        // empty text, or a number too large for an int, leaves the value at 0, which the lower
        // limit then refuses.
        const bool isNumber = std::from_chars(digits.begin(), digits.end(), value).ptr == digits.end();
        if (!isNumber || value < SmallestWindowSide || value > LargestWindowSide)
            throw CLI::ValidationError("--size",
                                       fmt::format("expected a size such as 1280x720, each side from {} to {}",
                                                   SmallestWindowSide, LargestWindowSide));
        return value;
    };
    const std::size_t cross = text.find('x');
    // "1280x720" splits at index 4 into 1280 and 720. Without an x the second side is empty and is
    // refused; a second x lands in the right half and fails there.
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

/// A script's unset variable must not send the game to the player's real saves.
std::string ComplainIfEmpty(const std::string& folder)
{
    // To CLI11 an empty answer from a check means that the value is accepted.
    return folder.empty() ? "the folder's name is empty" : "";
}

int Play(GameOptions options, const Engine::WindowOptions& window, std::string_view programName)
{
    std::filesystem::path& dataFolder = options.Runtime.DataFolder;
    // Empty only when --data-dir wasn't given, since ComplainIfEmpty refuses an empty name.
    if (dataFolder.empty())
        dataFolder = Engine::DataFolder::DefaultFor(programName);
    Engine::DataFolder::Prepare(dataFolder);
    options.Runtime.Seed = std::random_device()();

    // Declared before the game so that it outlives it: the temporary Game is destroyed at the end
    // of the return statement, once Run has given its result.
    Engine::WindowHost host(window);
    return Game(host, options).GetRuntime().Run();
}

} // namespace

int Launch(Config::BuildType flavour, int argc, char** argv)
{
    const bool development = flavour == Config::BuildType::Development;
    const std::string programName = development ? "strandvolt-dev" : "strandvolt";
    const Config::ConfigBuild build = development ? Config::ConfigBuild::Development() : Config::ConfigBuild::Release();

    GameOptions options{.Flavour = flavour};
    Engine::WindowOptions window{.Title = std::string(build.ProductName)};
    CLI::App commandLine("A top-down arena shooter.", programName);
    commandLine.set_version_flag(
        "--version", fmt::format("{} {}", build.ProductName, Config::ConfigVersioning::CurrentVersion.ToString()));
    commandLine.add_option("--data-dir", options.Runtime.DataFolder, "Where the save, preferences and logs are kept")
        ->type_name("DIR")
        ->check(ComplainIfEmpty);
    const auto setSize = [&](const std::string& text) { window.Size = ParseWindowSize(text); };
    commandLine.add_option_function<std::string>("--size", setSize, "The window's size at first; 1280x720 otherwise")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", window.Fullscreen, "Fill the whole screen");
    if (development)
    {
        CLI::Option* editor = commandLine.add_flag("--editor", options.Runtime.Editor,
                                                   "Switch on the cheat console and the other developer's tools");
        // Given without --editor, this is a parse error and ends in UsageError.
        commandLine.add_flag("--capture", options.VideoCapture, "Play the custom fight of Prefabs/VideoCapture")
            ->needs(editor);
    }

    try
    {
        commandLine.parse(argc, argv);
        return Play(options, window, programName);
    }
    catch (const CLI::Success& request)
    {
        // Requests for help or the version arrive as CLI::Success, which is itself a ParseError,
        // so this handler must stay ahead of the next one.
        return commandLine.exit(request);
    }
    catch (const CLI::ParseError& error)
    {
        fmt::print(stderr, "{}: {} (see --help)\n", programName, error.what());
        return UsageError;
    }
    catch (const std::exception& error)
    {
        // Play runs inside the same try, so failures while starting or running the game end up
        // here too.
        fmt::print(stderr, "{}: {}\n", programName, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace App
