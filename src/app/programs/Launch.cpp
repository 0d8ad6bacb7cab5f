#include "app/programs/Launch.h"

#include "app/Game.h"
#include "core/settings/ConfigBuild.h"
#include "core/settings/ConfigVersioning.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/RealTimeHost.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <random>

namespace App
{
namespace
{

constexpr int UsageError = 2;

/// The real clock, with nothing to show.
class WindowlessHost final : public Engine::RealTimeHost
{
    void Present() override {}
    Engine::Vector2Int WindowSize() const override { return {1280, 720}; }
    void OpenUrl(const std::string&) override {}
    void SetClipboard(const std::string&) override {}
    void SetScreenMaySleep(bool) override {}
};

int Play(GameOptions options, std::string_view programName)
{
    std::filesystem::path& dataFolder = options.Runtime.DataFolder;
    if (dataFolder.empty())
        dataFolder = Engine::DataFolder::DefaultFor(programName);
    Engine::DataFolder::Prepare(dataFolder);
    options.Runtime.Seed = std::random_device()();

    WindowlessHost host;
    return Game(host, options).GetRuntime().Run();
}

} // namespace

int Launch(Config::BuildType flavour, int argc, char** argv)
{
    const bool development = flavour == Config::BuildType::Development;
    const std::string programName = development ? "strandvolt-dev" : "strandvolt";
    const Config::ConfigBuild build = development ? Config::ConfigBuild::Development() : Config::ConfigBuild::Release();

    GameOptions options{.Flavour = flavour};
    CLI::App commandLine("A top-down arena shooter.", programName);
    commandLine.set_version_flag(
        "--version", fmt::format("{} {}", build.ProductName, Config::ConfigVersioning::CurrentVersion.ToString()));
    commandLine.add_option("--data-dir", options.Runtime.DataFolder, "Where the save, preferences and logs are kept")
        ->type_name("DIR");
    if (development)
        commandLine.add_flag("--editor", options.Runtime.Editor,
                             "Switch on the cheat console and the other developer's tools");

    try
    {
        commandLine.parse(argc, argv);
        return Play(options, programName);
    }
    catch (const CLI::Success& request)
    {
        return commandLine.exit(request);
    }
    catch (const CLI::ParseError& error)
    {
        fmt::print(stderr, "{}: {} (see --help)\n", programName, error.what());
        return UsageError;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}: {}\n", programName, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace App
