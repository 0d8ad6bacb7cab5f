#include "support/ChildProcess.h"
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>

#include <thread>

namespace
{

using namespace std::chrono_literals;
using testing::HasSubstr;
using Words = std::vector<std::string>;

/// Runs the program of that name with a temporary home.
class Program : public testing::TestWithParam<std::string>
{
protected:
    bool IsDevelopment() const { return GetParam().ends_with("-dev"); }

    Words Command(const Words& arguments) const
    {
        Words command{"env", "-u", "XDG_DATA_HOME", "HOME=" + m_home.Path().string(), PROGRAM_FOLDER "/" + GetParam()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }

    /// Gives up when the game has ended, or has hung.
    void AwaitLogLine(const ChildProcess& game, const std::string& dataFolder, std::string_view line) const
    {
        const auto deadline = std::chrono::steady_clock::now() + 2min;
        while (game.IsRunning() && std::chrono::steady_clock::now() < deadline &&
               m_home.Read(dataFolder + "/logs/game.log").find(line) == std::string::npos)
            std::this_thread::sleep_for(20ms);
    }

    TemporaryFolder m_home;
};

TEST_P(Program, HelpAndVersionAnswerAndWriteNoFile)
{
    const auto help = ChildProcess::Run(Command({"--help"}));
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_THAT(help.Output, HasSubstr("--data-dir"));
    EXPECT_EQ(help.Output.find("--editor") != std::string::npos, IsDevelopment());

    const auto version = ChildProcess::Run(Command({"--data-dir", m_home.Path() / "data", "--version"}));
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_THAT(version.Output,
                testing::MatchesRegex(IsDevelopment() ? "Strandvolt-DEV [0-9.]+\n" : "Strandvolt [0-9.]+\n"));
    EXPECT_TRUE(std::filesystem::is_empty(m_home.Path()));
}

TEST_P(Program, ABadCommandLineGetsOneLineThatNamesTheFault)
{
    m_home.Write("file", "");
    const std::string file = m_home.Path() / "file";
    const std::pair<Words, std::string> cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"stray"}, "stray"},
        {{"--data-dir"}, "--data-dir"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--data-dir", file}, "Cannot use the data folder " + file},
        {{"--data-dir", file + "/below"}, "Cannot use the data folder " + file},
        {{"--size", "12x"}, "--size"},
        {{IsDevelopment() ? "--capture" : "--editor"}, "--editor"},
    };
    for (const auto& [arguments, named] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const auto outcome = ChildProcess::Run(Command(arguments));
        EXPECT_GT(outcome.ExitCode, 0);
        EXPECT_EQ(outcome.Output, "");
        EXPECT_THAT(outcome.Errors, AllOf(testing::MatchesRegex(GetParam() + ": [^\n]+\n"), HasSubstr(named)));
        EXPECT_FALSE(m_home.Holds(".local"));
    }
}

TEST_P(Program, ASignalIsANormalQuitThatSaves)
{
    const VirtualDisplay display;
    const std::string named = "my games/strand volt";
    const std::tuple<int, std::string, Words> cases[] = {
        {SIGTERM, named, {"--size", "320x180", "--data-dir", m_home.Path() / named}},
        {SIGINT, ".local/share/" + GetParam(), {"--size", "320x180"}},
    };
    for (const auto& [signal, dataFolder, arguments] : cases)
    {
        SCOPED_TRACE(dataFolder);
        m_home.Write(dataFolder + "/preferences.json", R"({"bool_TosAndPpAccepted": 1})");
        ChildProcess game(Command(arguments));
        AwaitLogLine(game, dataFolder, "BootupRoutine completed");
        const std::string profile = dataFolder + "/save/player_0.json";
        std::filesystem::remove(m_home.Path() / profile);

        const auto outcome = game.Stop(signal);
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
        EXPECT_TRUE(m_home.Holds(profile));
    }
}

INSTANTIATE_TEST_SUITE_P(BothFlavours, Program, testing::Values("strandvolt", "strandvolt-dev"));

} // namespace
