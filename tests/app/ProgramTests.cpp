/*
 * Starts the game's two executables as child processes and judges them from outside, by exit code,
 * output and the files they leave in a temporary home. Await polls a log, preferences or analytics
 * file until some text shows how far the game has come. PlayedProgram adds a virtual display:
 * Launch must come first, then DoUntil repeats input until its effect is on disk, and Quit ends
 * the game before its profile or screenshot is read.
 */
#include "support/ChildProcess.h"
#include "support/OpenSsl.h"
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>

#include <cmath>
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

    // The words for env come first: -C makes the home the working directory, so a relative
    // --data-dir lands in it, and without XDG_DATA_HOME the default data folder follows HOME.
    Words Command(const Words& arguments) const
    {
        const std::string home = m_home.Path();
        Words command{"env", "-C", home, "-u", "XDG_DATA_HOME", "HOME=" + home, PROGRAM_FOLDER "/" + GetParam()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }

    /// Waits until a file holds the text, doing `meanwhile` over and over. Gives up when the game has ended, or has
    /// hung.
    testing::AssertionResult Await(const ChildProcess& game, const std::string& file, std::string_view text,
                                   const std::function<void()>& meanwhile = {}) const
    {
        const auto deadline = std::chrono::steady_clock::now() + 5min;
        // The text is looked for first, so text that is already there brings success at once,
        // without a call of meanwhile and even if the game has ended.
        while (m_home.Read(file).find(text) == std::string::npos)
        {
            if (!game.IsRunning() || std::chrono::steady_clock::now() > deadline)
                return testing::AssertionFailure() << file << " lacks " << text << ":\n" << m_home.Read(file);
            if (meanwhile)
                meanwhile();
            std::this_thread::sleep_for(20ms);
        }
        return testing::AssertionSuccess();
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
    // The last case differs by flavour: the development program knows --capture but refuses it
    // without --editor, while the shipped one rejects --editor itself.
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
        // MatchesRegex must match the whole text, and the bracket admits no line break, so a
        // second line on the error stream fails the test.
        EXPECT_THAT(outcome.Errors, AllOf(testing::MatchesRegex(GetParam() + ": [^\n]+\n"), HasSubstr(named)));
        EXPECT_FALSE(m_home.Holds(".local"));
    }
}

TEST_P(Program, ASignalIsANormalQuitThatSaves)
{
    const VirtualDisplay display;
    const std::string named = "my games/strand volt";
    // The first case has blanks in its folder name; the second leaves out --data-dir and so falls
    // back to .local/share below HOME.
    const std::tuple<int, std::string, Words> cases[] = {
        {SIGTERM, named, {"--size", "320x180", "--data-dir", m_home.Path() / named}},
        {SIGINT, ".local/share/" + GetParam(), {"--size", "320x180"}},
    };
    for (const auto& [signal, dataFolder, arguments] : cases)
    {
        SCOPED_TRACE(dataFolder);
        m_home.Write(dataFolder + "/preferences.json", R"({"bool_TosAndPpAccepted": 1})");
        ChildProcess game(Command(arguments));
        ASSERT_TRUE(Await(game, dataFolder + "/logs/game.log", "BootupRoutine completed"));
        const std::string profile = dataFolder + "/save/player_0.json";
        // Booting may already have written a profile. With that one removed, a profile found after
        // the stop must come from the quit itself.
        std::filesystem::remove(m_home.Path() / profile);

        const auto outcome = game.Stop(signal);
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
        EXPECT_TRUE(m_home.Holds(profile));
    }
}

INSTANTIATE_TEST_SUITE_P(BothFlavours, Program, testing::Values("strandvolt", "strandvolt-dev"));

/// Plays in a small window, with the data in "data".
class PlayedProgram : public Program
{
protected:
    static constexpr const char* Log = "data/logs/game.log";
    static constexpr const char* Analytics = "data/logs/analytics.jsonl";

    void Launch(Words arguments = {})
    {
        arguments.insert(arguments.end(), {"--size", "320x180", "--data-dir", "data"});
        m_game.emplace(Command(arguments));
        // A failed ASSERT leaves just this function, so callers wrap Launch in
        // ASSERT_NO_FATAL_FAILURE. The window is focused next because keys sent later go to the
        // window that has the focus.
        ASSERT_TRUE(Await(*m_game, Log, "ViewContext initialized"));
        m_display.Do("search --sync --onlyvisible --name Strandvolt windowfocus --sync");
    }

    /// A slow machine may not be ready for the first try, so the input is repeated until it shows its effect.
    testing::AssertionResult DoUntil(std::string_view input, const std::string& file, std::string_view text) const
    {
        return Await(*m_game, file, text, [&] { m_display.Do(input); });
    }

    void Quit()
    {
        const auto outcome = m_game->Stop(SIGTERM);
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
        EXPECT_THAT(m_home.Read(Log), Not(HasSubstr("Error")));
    }

    // Declared before m_game and so destroyed after it: the display outlasts the game that draws
    // on it.
    VirtualDisplay m_display;
    std::optional<ChildProcess> m_game;
};

using ShippedProgram = PlayedProgram;
using DevelopmentProgram = PlayedProgram;

TEST_P(ShippedProgram, ANewPlayerAcceptsTheTermsAndWalksAndOpenSslReadsItInTheProfile)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(DoUntil("key Return sleep 0.2", "data/preferences.json", "TosAndPpAccepted"));
    ASSERT_TRUE(DoUntil("key Return sleep 0.2", Analytics, "T002"));

    // The lesson ends when the hero has fetched the coins that lie straight ahead. A slow machine slows the game, so
    // the hero paces up and down, each way for longer than the last.
    const auto pace = [this, steps = 0]() mutable
    {
        // The square root stretches the legs: its whole part is 0 for 32 steps (ahead), 1 for the
        // next 96 (back) and 2 for the next 160 (ahead). At 0.25 seconds a step that is at least
        // 8, 24 and 40 seconds.
        const bool ahead = static_cast<int>(std::sqrt(steps++ / 32)) % 2 == 0;
        m_display.Do(ahead ? "keyup s keydown w sleep 0.25" : "keyup w keydown s sleep 0.25");
    };
    ASSERT_TRUE(Await(*m_game, Analytics, "T003", pace));
    Quit();

    const std::string profile = "data/save/player_0.json";
    // The raw file must not show the name, while decryption with OpenSSL brings it out; a profile
    // written as plain text would fail here.
    EXPECT_THAT(m_home.Read(profile), Not(HasSubstr("T003")));
    EXPECT_THAT(OpenSsl("-d", m_home.Path() / profile),
                AllOf(HasSubstr("\"T002\""), HasSubstr("\"T003\""), Not(HasSubstr("\"T004\""))));
}

TEST_P(DevelopmentProgram, TheCaptureRunsAndF1WritesAScreenshot)
{
    m_home.Write("data/preferences.json", R"({"bool_TosAndPpAccepted": 1})");
    ASSERT_NO_FATAL_FAILURE(Launch({"--editor", "--capture"}));
    ASSERT_TRUE(Await(*m_game, Log, "BootupRoutine completed"));
    ASSERT_TRUE(DoUntil("key F1 sleep 0.5", Log, "Captured screenshot"));
    Quit();

    const std::filesystem::directory_iterator screenshots(m_home.Path() / "Screenshots");
    EXPECT_THAT(m_home.Read(screenshots->path()), testing::StartsWith("\x89PNG"));
}

// TEST_P registers a test under the spelling of the alias, so the two aliases form separate suites
// and each runs with just its own flavour.
INSTANTIATE_TEST_SUITE_P(InAWindow, ShippedProgram, testing::Values("strandvolt"));
INSTANTIATE_TEST_SUITE_P(InAWindow, DevelopmentProgram, testing::Values("strandvolt-dev"));

} // namespace
