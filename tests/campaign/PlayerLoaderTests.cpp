/*
 * Checks how a stored profile becomes a running one and when it is written back. Store() writes
 * JSON the way the game does, LoadFrom() then goes through the whole start, and StoredBytes()
 * reads the raw file for comparison. PlayerLoader::Load() by itself only reads, whereas
 * LoadProfile() also migrates old versions, pays waiting rewards, repairs what is missing or
 * impossible, and replaces an unreadable profile. The later tests damage or block the file to show
 * that its contents outlive the failure. The last one follows the moments at which the running
 * game saves.
 */
#include "campaign/profile/CmdInitializePlayer.h"
#include "core/layers/IAppContext.h"
#include "core/storage/IOUtil.h"
#include "support/ProfileTest.h"

#include <gmock/gmock.h>

namespace
{

using namespace GameLogic;
using namespace testing;
using enum ResourceType;
using App::JsonUtils::Serialize;

// Order and spelling must match the serializer exactly, since one test compares the output with
// this text. The last reward has no SubRewards while the nested one has an empty list, so that
// difference must survive as well.
constexpr std::string_view StoredProfile =
    R"({"Id":"0f8fad5b-d9cb-469f-a165-70867728950e",)"
    R"("Metadata":{"GameVersion":"1_0_1","UidCounter":7,"CheatLocalTimeOffset":-60,"ItemLevelUpCount":3},)"
    R"("Campaign":{"HighestEpisodeCompleted":1,"HighestStageCompleted":0,"HighestRoundCompleted":4,)"
    R"("TotalAttemptCount":9},"Resources":{"ResourceAmounts":{"Energy":12,"NONE":0,"Coin":500},)"
    R"("RenewableResourceTimestamps":{"Energy":1780315000}},"Rewards":{"UnclaimedRewards":[)"
    R"({"Category":1,"Id":"Coin","Amount":120,"Context":4,"Consumed":false,"SubRewards":[)"
    R"({"Category":1,"Id":"Gem","Amount":2,"Context":1,"Consumed":false,"SubRewards":[]}]},)"
    R"({"Category":1,"Id":"ScrollArmor","Amount":1,"Context":4,"Consumed":false}]},)"
    R"("Characters":{"Instances":[{"CharacterId":"Hero001","Items":{"Instances":[)"
    R"({"Uid":7,"ItemId":"Weapon001","Level":4,"Rarity":1}]}}],"ActiveIndex":0},)"
    R"("Ads":{"DailyResetTimestamp":1780304400,"AdPlacementDailyWatchCount":{"EnergyRefill":5},)"
    R"("AdPlacementCooldownTimestamps":{"EnergyRefill":1780304400},"AdPlacementTotalWatchCount":{"EnergyRefill":8}},)"
    R"("Tutorials":{"CompletedTutorials":["T002","T001"],"CharacterMenuUnlocked":true,"ItemUpgradingUnlocked":false}})";

class PlayerLoaderTest : public ProfileTest
{
protected:
    static void Store(std::string_view json)
    {
        // A failure here ends only Store(); the calling test carries on, marked as failed.
        ASSERT_TRUE(App::IOUtil::SaveToPersistentStorage(json, "player_0.json", true, true));
    }

    static void LoadFrom(std::string_view json)
    {
        Store(json);
        LoadProfile();
    }

    // Gives an empty string when there is no such file, which the first-start test uses as proof
    // that nothing was written.
    std::string StoredBytes(const std::string& suffix = "") const
    {
        return m_folder.Read("save/player_0.json" + suffix);
    }
};

TEST_F(PlayerLoaderTest, AFirstStartGivesAnEquippedHeroAndWritesNothingYet)
{
    const Player& player = Profile();
    EXPECT_NE(player.Id, App::Guid{});
    // Only the beginning is compared, as further resources follow.
    EXPECT_THAT(Serialize(player.Resources.ResourceAmounts),
                StartsWith(R"({"NONE":0,"Coin":1000,"Gem":0,"Energy":30,"ScrollBoots":0)"));
    EXPECT_EQ(Serialize(player.Metadata),
              R"({"GameVersion":"1_0_1","UidCounter":4,"CheatLocalTimeOffset":0,"ItemLevelUpCount":0})");
    EXPECT_TRUE(player.Tutorials.CompletedTutorials.empty());

    const CharacterInstance& hero = player.Characters.ActiveCharacter();
    EXPECT_EQ(hero.Items.GetItemInstance(1)->ItemId, "Weapon001");
    EXPECT_EQ(hero.GetAttackCoreStat(), 180);
    EXPECT_EQ(hero.GetHealthCoreStat(), 450);
    EXPECT_EQ(StoredBytes(), "");
    EXPECT_EQ(AnalyticsEvents(), "");
}

TEST_F(PlayerLoaderTest, AProfileSurvivesLoadAndSaveByteForByte)
{
    Store(StoredProfile);
    const std::string original = StoredBytes();
    EXPECT_THAT(original, Not(HasSubstr("Hero001")));

    // Load() is called directly because a full start would pay the waiting rewards and change the
    // text. Comparing the enciphered files also requires that equal text always enciphers to equal
    // bytes.
    const Player loaded = PlayerLoader::Load(0).value();
    EXPECT_EQ(Serialize(loaded), StoredProfile);
    PlayerLoader::Save(loaded, 1);
    EXPECT_EQ(m_folder.Read("save/player_1.json"), original);
}

TEST_F(PlayerLoaderTest, RestartingTheGameChangesNothingInTheFile)
{
    PlayerLoader::Save(Profile(), 0);
    const std::string first = StoredBytes();
    LoadProfile();
    PlayerLoader::Save(Profile(), 0);
    EXPECT_EQ(StoredBytes(), first);
    // Passing true asks for a new profile even though a readable file exists.
    EXPECT_NE(PlayerLoader::LoadOrCreateNew(0, true).Id, Profile().Id);
}

TEST_F(PlayerLoaderTest, OnlyProfilesFromBeforeTheTutorialsAreExcusedFromThem)
{
    // Missing, malformed and older versions all count as coming from before the tutorials; 1_0_1
    // and anything later do not.
    const std::pair<const char*, bool> cases[]{
        {"null", true},  {R"("1_0_0")", true},  {R"("1_0")", true},    {R"("one")", true},
        {R"("")", true}, {R"("1_0_1")", false}, {R"("2_0_0")", false},
    };
    for (const auto& [version, migrates] : cases)
    {
        SCOPED_TRACE(version);
        // Doubled braces are literal ones in a format string, so the first case becomes
        // {"Metadata":{"GameVersion":null}}.
        LoadFrom(fmt::format(R"({{"Metadata":{{"GameVersion":{}}}}})", version));
        EXPECT_EQ(Profile().Metadata.GameVersion, "1_0_1");
        EXPECT_EQ(Profile().Tutorials.CompletedTutorials.size(), migrates ? 10u : 0u);
        EXPECT_EQ(Profile().Tutorials.CharacterMenuUnlocked && Profile().Tutorials.ItemUpgradingUnlocked, migrates);
        EXPECT_EQ(Profile().Metadata.ItemLevelUpCount, migrates ? 1 : 0);
    }
    EXPECT_THAT(m_logLines, Contains(HasSubstr("malformed version 'one'")));
    EXPECT_EQ(AnalyticsEvents(), "");
}

TEST_F(PlayerLoaderTest, RewardsLeftUnclaimedArePaidAtTheNextStart)
{
    LoadFrom(StoredProfile);
    EXPECT_TRUE(Profile().Rewards.UnclaimedRewards.empty());
    // 500 stored coins and the reward of 120 make 620; the gems come from the reward nested inside
    // the coins.
    EXPECT_THAT((std::array{Held(Coin), Held(Gem), Held(ScrollArmor)}), ElementsAre(620, 2, 1));
    // The list is paid from its end, with a nested reward after the one that holds it.
    EXPECT_THAT(AnalyticsEvents(), ContainsRegex("ScrollArmor.*Coin.*Gem"));
}

TEST_F(PlayerLoaderTest, AnUnknownRewardIsDroppedAndTheOthersArePaid)
{
    LoadFrom(R"({"Rewards":{"UnclaimedRewards":[{"Category":1,"Id":"Pearl","Amount":1},)"
             R"({"Category":1,"Id":"Coin","Amount":7,"SubRewards":[{"Category":1,"Id":"42","Amount":1}]}]}})");
    // Exactly 7, since a stored profile without coins does not get the 1000 that a new one starts
    // with.
    EXPECT_EQ(Held(Coin), 7);
    EXPECT_TRUE(Profile().Rewards.UnclaimedRewards.empty());
    EXPECT_THAT(m_logLines, Contains(HasSubstr("'Pearl'")));
}

TEST_F(PlayerLoaderTest, AProfileWithoutAKnownHeroGetsTheStartingOne)
{
    // The three cases are no characters at all, an unknown character with an index past the end,
    // and a known character who is no hero with a negative index.
    for (const char* json : {"{}", R"({"Characters":{"Instances":[{"CharacterId":"Retired"}],"ActiveIndex":3}})",
                             R"({"Characters":{"Instances":[{"CharacterId":"Boss001Nexus"}],"ActiveIndex":-1}})"})
    {
        LoadFrom(json);
        EXPECT_EQ(Profile().Characters.ActiveCharacter().CharacterId, "Hero001") << json;
        EXPECT_EQ(Profile().Characters.ActiveCharacter().GetHealthCoreStat(), 450) << json;
    }
}

TEST_F(PlayerLoaderTest, UnknownItemsAreDroppedAndImpossibleNumbersRaised)
{
    LoadFrom(R"({"Resources":{"ResourceAmounts":{"Coin":-5}},"Characters":{"Instances":[{"CharacterId":"Hero001",)"
             R"("Items":{"Instances":[{"ItemId":"Hat001"},{"ItemId":"Armor001","Level":-9}]}}]}})");
    EXPECT_EQ(Held(Coin), 0);
    EXPECT_EQ(Profile().Characters.ActiveCharacter().Items.Instances.size(), 1u);
    // The armour counts as if its level had been valid. A hero who was stored with few items is
    // not given the starting set, which would bring him to 450.
    EXPECT_EQ(Profile().Characters.ActiveCharacter().GetHealthCoreStat(), 350);
}

TEST_F(PlayerLoaderTest, AdCooldownsAreForgottenAfterSixtyDays)
{
    Ads& ads = Profile().Ads;
    // Sixty days are 60 * 86,400 = 5,184,000 seconds. Exactly that age is kept and one second more
    // is not; a time in the future stays too.
    ads.AdPlacementCooldownTimestamps = {
        {"Kept", Now() - 5'184'000}, {"Stale", Now() - 5'184'001}, {"Future", Now() + 9}};
    ads.AdPlacementDailyWatchCount = ads.AdPlacementTotalWatchCount = {{"Kept", 1}, {"Stale", 2}};
    CmdInitializePlayer::MutateAds(Profile(), Now());
    EXPECT_THAT(ads.AdPlacementCooldownTimestamps, ElementsAre(Key("Kept"), Key("Future")));
    EXPECT_THAT(ads.AdPlacementDailyWatchCount, ElementsAre(Key("Kept")));
    // Lifetime totals are left alone when a cooldown and its daily count are dropped.
    EXPECT_EQ(ads.AdPlacementTotalWatchCount.Count(), 2);
}

TEST_F(PlayerLoaderTest, EveryUnreadableFileIsKeptBesideTheNewProfile)
{
    for (const char* damage : {"first", "second"})
    {
        m_folder.Write("save/player_0.json", damage);
        LoadProfile();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Error in player data loading:\n\nexception="),
                                                    EndsWith("\n\nprimaryJson="))));
        EXPECT_EQ(Held(Coin), 1000);
        // Saving puts a good file back, so the second round starts with both a save and an earlier
        // .bad file present.
        PlayerLoader::Save(Profile(), 0);
    }
    std::vector<std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path() / "save"))
        contents.push_back(m_folder.Read("save/" + entry.path().filename().string()));
    // Directory order is unspecified, hence the unordered match. Three files means that the second
    // damaged one got a name of its own.
    EXPECT_THAT(contents, UnorderedElementsAre("first", "second", StoredBytes()));
    EXPECT_EQ(StoredBytes(".bad"), "first");
}

TEST_F(PlayerLoaderTest, AFileThatWasOutOfReachAtTheStartIsNeverSavedOver)
{
    // A link that leads to itself blocks reading, renaming and writing alike, even for a privileged user.
    namespace fs = std::filesystem;
    const fs::path save = m_folder.Path() / "save";
    Store(StoredProfile);
    const std::string original = StoredBytes();
    fs::rename(save, m_folder.Path() / "away");
    fs::create_directory_symlink(save, save);

    LoadProfile();
    PlayerLoader::Save(Profile(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error in player data loading"),
                                          "Failed to save player into persistent storage."));

    // Removing a link deletes the link itself, which makes room for the real folder to return.
    fs::remove(save);
    fs::rename(m_folder.Path() / "away", save);
    // The save now succeeds, but must first move aside the original that could not be read at the
    // start.
    PlayerLoader::Save(Profile(), 0);
    EXPECT_EQ(StoredBytes(".bad"), original);
    EXPECT_EQ(PlayerLoader::Load(0).value().Id, Profile().Id);
}

TEST_F(PlayerLoaderTest, TheProfileIsSavedWhenTheGameMayGoAwayAndOnlyThen)
{
    struct RunningApp final : App::IAppContext
    {
        void HardReset() override {}
        bool SystemsShouldReactToApplicationPause() const override { return true; }
        std::optional<App::Guid> PlayerId() const override { return {}; }
        App::Splash* GetSplash() const override { return nullptr; }
    };
    App::Binder::AppContext.Emplace<RunningApp>();
    // Tells whether a save was written since the last call, and deletes it so that the next check
    // starts clean.
    const auto takeSave = [&] { return std::filesystem::remove(m_folder.Path() / "save/player_0.json"); };

    RunSeconds(1.0);
    EXPECT_FALSE(takeSave());
    // Losing focus and pausing each save; regaining focus and resuming do not.
    for (const bool leaving : {true, false})
    {
        m_runtime.NotifyFocus(!leaving);
        EXPECT_EQ(takeSave(), leaving);
        m_runtime.NotifyPause(leaving);
        EXPECT_EQ(takeSave(), leaving);
    }
    m_runtime.NotifyQuit();
    EXPECT_TRUE(takeSave());
}

} // namespace
