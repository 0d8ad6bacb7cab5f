/*
 * Stores preferences, restarts the runtime on the same folder and checks what comes back. Restart
 * stands for quitting and launching again, and each test must call it before touching a
 * preference. Messages from every run gather in m_log, so a test can also demand that loading was
 * silent.
 */
#include "core/settings/ConfigApp.h"
#include "core/storage/PlayerPreferences.h"
#include "engine/runtime/HeadlessHost.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace App::PlayerPreferences
{
namespace
{

using enum PlayerPreferencesBoolKey;
using Config::BuildType;
using testing::HasSubstr;

class PreferencesTest : public testing::Test
{
protected:
    void Restart(BuildType flavour = BuildType::Release)
    {
        // The old runtime is destroyed before the new one is built, so two never use the folder at
        // once.
        m_runtime.emplace(m_host, Engine::RuntimeOptions{.DataFolder = m_folder.Path()});
        Config::ConfigApp::BeginRun(flavour);
        // The log belongs to the runtime just created, so the subscription has to be made anew
        // after each restart.
        Engine::GetSystem<Engine::Log>().MessageLogged.Add(this, &PreferencesTest::OnMessageLogged);
    }

    void OnMessageLogged(Engine::LogSeverity, const std::string& text) { m_log += text; }

    TemporaryFolder m_folder;
    std::string m_log;
    Engine::HeadlessHost m_host;
    // Declared last and therefore destroyed first, while the folder, the host and the message text
    // it uses still exist.
    std::optional<Engine::Runtime> m_runtime;
};

TEST_F(PreferencesTest, EveryKindOfValueSurvivesARestart)
{
    constexpr auto Servers = PlayerPreferencesStringKey::DevServerId;
    constexpr auto Password = PlayerPreferencesEncryptedStringKey::Password;
    Restart();
    EXPECT_EQ(GetEncryptedString(Password), std::nullopt);
    SetBool(TosAndPpAccepted, true);
    SetLong(PlayerPreferencesLongKey::None, -9'000'000'000);
    SetEncryptedString(Password, "sésame");
    // The second "a" is not added again. The set is kept as one text joined by semicolons, and the
    // quote, backslash and line break check that it survives being written to the file.
    for (const char* server : {"a", "\"b\"\\\n", "a"})
        AddToHashSet(Servers, server);

    Restart();
    EXPECT_TRUE(GetBool(TosAndPpAccepted));
    EXPECT_EQ(GetLong(PlayerPreferencesLongKey::None), -9'000'000'000);
    EXPECT_EQ(GetEncryptedString(Password), "sésame");
    EXPECT_EQ(GetString(Servers), "a;\"b\"\\\n");
    // Keys carry their kind as a prefix, and the password must not appear in the file as plain
    // text.
    EXPECT_THAT(m_folder.Read("preferences.json"), AllOf(HasSubstr("bool_TosAndPpAccepted"), Not(HasSubstr("sésame"))));
    EXPECT_EQ(m_log, "");
}

TEST_F(PreferencesTest, SoundStartsOnOnlyInReleaseAndAChoiceIsKept)
{
    Restart(BuildType::Development);
    EXPECT_FALSE(GetBool(SoundsEnabled));
    DeleteKey(MusicEnabled);

    // The development run leaves SoundsEnabled off, and release keeps that. MusicEnabled was
    // deleted, so it takes the release default, which is on.
    Restart(BuildType::Release);
    EXPECT_FALSE(GetBool(SoundsEnabled));
    EXPECT_TRUE(GetBool(MusicEnabled));
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideAndNoneOfItIsUsed)
{
    // Several entries hold a good value ahead of the damage. Reading it as false proves that the
    // whole file is dropped, not just the part that failed.
    const std::string damaged[] = {
        R"({"bool_TosAndPpAccepted": 1, "bo)",
        "",
        "[1]",
        "null",
        std::string("\xff\0\xfe", 3),
        R"({"bool_TosAndPpAccepted": 1, "x": {}})",
        R"({"bool_TosAndPpAccepted": 1, "x": 1e30})",
        std::string(200'000, '['),
    };
    for (int count = 0; const std::string& content : damaged)
    {
        SCOPED_TRACE(content.substr(0, 50));
        m_folder.Write("preferences.json", content);
        Restart();
        EXPECT_FALSE(GetBool(TosAndPpAccepted));
        // Taking the text out also empties the log, so each round sees only its own message.
        EXPECT_THAT(std::exchange(m_log, ""), HasSubstr("damaged and were set aside"));
        // The first copy ends in .bad, the next in .bad.2 and so on, so earlier copies are not
        // overwritten.
        const std::string aside = ++count == 1 ? "preferences.json.bad" : fmt::format("preferences.json.bad.{}", count);
        EXPECT_TRUE(m_folder.Holds(aside) && m_folder.Read(aside) == content);
    }

    // The damaged file was moved away in the last round, so this start has nothing to complain
    // about and uses the defaults.
    Restart();
    EXPECT_TRUE(GetBool(SoundsEnabled));
    EXPECT_EQ(m_log, "");
}

} // namespace
} // namespace App::PlayerPreferences
