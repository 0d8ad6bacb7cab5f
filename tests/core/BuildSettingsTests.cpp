/*
 * Runs the script that generates the build settings as a child process and checks its exit code,
 * messages and files. The fixture gives it a temporary home and a cleared environment, so a
 * setting can come only from the settings file or the one variable a test passes. The tests cover
 * creating and reusing keys, rejecting malformed values, and leaving a miswritten file alone.
 */
#include "support/ChildProcess.h"

#include <gmock/gmock.h>

namespace
{

using testing::HasSubstr;

/// Runs the build's script in an empty environment and a temporary home, far from the user's real settings.
class BuildSettingsScript : public testing::Test
{
protected:
    static constexpr const char* SettingsFile = ".config/strandvolt/build-settings.env";
    static constexpr const char* Generated = "BuildSettings.cpp";

    // The default variable is one the script has no use for, so the command always has the same
    // shape. Definitions must stand before -P, or CMake does not pass them to the script.
    ChildProcess::Outcome Generate(const std::string& variable = "UNRELATED=1") const
    {
        // Removes the previous output first, so a file found afterwards was written by this run.
        std::filesystem::remove(m_home.Path() / Generated);
        return ChildProcess::Run({"env", "-i", "HOME=" + m_home.Path().string(), variable, CMAKE_PROGRAM,
                                  "-DOUTPUT=" + (m_home.Path() / Generated).string(), "-P", SETTINGS_SCRIPT});
    }

    TemporaryFolder m_home;
};

TEST_F(BuildSettingsScript, SecretsAreMadeOnceKeptPrivateAndOutrankedByTheEnvironment)
{
    const ChildProcess::Outcome first = Generate();
    ASSERT_EQ(first.ExitCode, 0) << first.Errors;
    EXPECT_EQ(first.Output + first.Errors, "");
    const std::string source = m_home.Read(Generated);
    using std::filesystem::perms;
    // Both files contain the keys, so only their owner may read or write them.
    for (const char* file : {SettingsFile, Generated})
        EXPECT_EQ(std::filesystem::status(m_home.Path() / file).permissions(), perms::owner_read | perms::owner_write);

    const std::string key(32, 'a');
    // The value from the environment wins for this run only. The next run, without it, must
    // reproduce the first source exactly, which shows that the stored keys were reused and the
    // override was not saved.
    Generate("STRANDVOLT_STORAGE_KEY=" + key);
    EXPECT_THAT(m_home.Read(Generated), HasSubstr(key));

    Generate();
    EXPECT_EQ(m_home.Read(Generated), source);
}

TEST_F(BuildSettingsScript, AMalformedValueStopsTheBuildAndIsNamedButNotShown)
{
    // The storage key is tried one character short and one too long of 32, and the letter g is not
    // a hexadecimal digit. A semicolon separates list items in CMake, and a quote would end the
    // string literal in the generated source.
    const std::pair<std::string, std::string> malformed[] = {
        {"STRANDVOLT_STORAGE_KEY", std::string(31, 'a')},
        {"STRANDVOLT_STORAGE_KEY", std::string(33, 'a')},
        {"STRANDVOLT_STORAGE_IV", std::string(32, 'g')},
        {"STRANDVOLT_AD_KEY_RELEASE", "ABCDEF123"},
        {"STRANDVOLT_ATTRIBUTION_TOKEN", "abcdef;12345"},
        {"STRANDVOLT_TERMS_URL", "file:///etc/passwd"},
        {"STRANDVOLT_PRIVACY_URL", R"(https://example.org/"+Injected()+")"},
    };
    for (const auto& [name, value] : malformed)
    {
        for (const bool inFile : {true, false})
        {
            SCOPED_TRACE(value + (inFile ? " in the file" : " in the environment"));
            const std::string setting = name + "=" + value;
            // Emptying the file for the second pass removes the bad value of the first, so the
            // failure can come only from the environment.
            m_home.Write(SettingsFile, inFile ? setting : "");
            const ChildProcess::Outcome outcome = inFile ? Generate() : Generate(setting);
            EXPECT_NE(outcome.ExitCode, 0);
            // The error has to name the setting so it can be found, but the value stays out of
            // both output streams.
            EXPECT_THAT(outcome.Output + outcome.Errors, AllOf(HasSubstr(name), Not(HasSubstr(value))));
            EXPECT_FALSE(m_home.Holds(Generated));
        }
    }
}

TEST_F(BuildSettingsScript, AKeyOnAMiswrittenLineIsNotReplacedByANewOne)
{
    const std::string key(32, 'a');
    // The three forms are an export prefix, a leading space and spaces around the equals sign. The
    // run has to stop instead of treating the key as absent, and the file must keep its exact
    // text.
    for (const char* start :
         {"export STRANDVOLT_STORAGE_KEY=", " STRANDVOLT_STORAGE_KEY=", "STRANDVOLT_STORAGE_KEY = "})
    {
        m_home.Write(SettingsFile, start + key);
        const ChildProcess::Outcome outcome = Generate();
        EXPECT_NE(outcome.ExitCode, 0) << start;
        EXPECT_THAT(outcome.Errors, Not(HasSubstr(key)));
        EXPECT_EQ(m_home.Read(SettingsFile), start + key);
    }
}

} // namespace
