/*
 * Feeds thousands of damaged profiles to the loader and demands a playable game from each. One
 * well-played profile is made and serialized; for every seed Vandal damages it, the result is
 * written as the save, and the profile is loaded, checked, played and checked again. Damage falls
 * either on the enciphered bytes or on the JSON before it is enciphered, so both decryption and
 * the reading of values are exercised. A load that logs an error must have kept the damaged file
 * unchanged under another name.
 */
#include "campaign/ads/CmdGainAdReward.h"
#include "campaign/heroes/CmdLevelUpItem.h"
#include "campaign/resources/CmdClaimReward.h"
#include "campaign/resources/ResourceSystem.h"
#include "campaign/stage/CmdEnterStage.h"
#include "campaign/stage/CmdExitStage.h"
#include "content/economy/ConfigAds.h"
#include "content/economy/RewardFactory.h"
#include "core/storage/AesEncryptor.h"
#include "core/storage/IOUtil.h"
#include "engine/math/Random.h"
#include "support/ProfileTest.h"

namespace
{

using namespace GameLogic;
using App::Json;
using Config::ConfigAds::EnergyRefill;

/// Damages a saved profile in one of the ways that disks, editors and other versions of the game do.
class Vandal
{
public:
    explicit Vandal(int seed) : m_random(seed) {}

    std::string Damage(const std::string& json)
    {
        // Range excludes its upper end, so the roll is 0 to 9: two in ten damage the enciphered
        // bytes, three damage the JSON text blindly, and the other five edit its values and leave
        // it well formed.
        switch (m_random.Range(0, 10))
        {
        case 0: return Truncate(Encipher(json));
        case 1: return FlipBits(Encipher(json));
        case 2: return Encipher(Truncate(json));
        case 3:
        case 4: return Encipher(FlipBits(json));
        default: return Encipher(Edit(json));
        }
    }

private:
    // Enciphering after the damage lets the file decrypt properly, so that the fault is met by the
    // JSON reader.
    static std::string Encipher(const std::string& text)
    {
        const auto bytes = App::AesEncryptor::Encrypt(App::Bytes(text.begin(), text.end()));
        return {bytes.begin(), bytes.end()};
    }

    // Lists the value itself, then everything beneath it. The pointers lead into the tree and hold
    // only until it is changed.
    static void Collect(Json& json, std::vector<Json*>& values)
    {
        values.push_back(&json);
        if (auto* items = std::get_if<Json::Array>(&json.Value))
            std::ranges::for_each(*items, [&](Json& item) { Collect(item, values); });
        if (auto* members = std::get_if<Json::Object>(&json.Value))
            std::ranges::for_each(*members, [&](auto& member) { Collect(member.Content, values); });
    }

    int IndexIn(const auto& list) { return m_random.Range(0, static_cast<int>(std::size(list))); }

    // Cuts off at least one byte and may leave nothing. The text must not be empty.
    std::string Truncate(const std::string& bytes) { return bytes.substr(0, IndexIn(bytes)); }

    std::string FlipBits(std::string bytes)
    {
        for (int flips = m_random.Range(1, 4); flips > 0; --flips)
        {
            const int at = IndexIn(bytes);
            // The shift binds tighter than the exclusive or, so one bit changes: 'A' with bit 1
            // flipped becomes 'C'. Two flips can hit the same bit and cancel out.
            bytes[at] = static_cast<char>(bytes[at] ^ 1 << m_random.Range(0, 8));
        }
        return bytes;
    }

    std::string Edit(const std::string& text)
    {
        Json root = Json::Parse(text);
        for (int edits = m_random.Range(1, 5); edits > 0; --edits)
        {
            // Collected afresh for each edit, because the one before may have removed or replaced
            // values. The root is in the list too, so a whole document can be replaced.
            std::vector<Json*> values;
            Collect(root, values);
            Edit(*values[IndexIn(values)]);
        }
        return root.Dump();
    }

    void Edit(Json& value)
    {
        static constexpr const char* Extremes[]{
            "0", "-1", "2147483647", "-2147483648", "9223372036854775807", "-9223372036854775808"};
        static constexpr const char* Strangers[]{"null",
                                                 "true",
                                                 "[]",
                                                 "{}",
                                                 "[null]",
                                                 "[{}]",
                                                 "0.5",
                                                 "1e308",
                                                 "1e999",
                                                 "18446744073709551616",
                                                 R"("")",
                                                 R"("Energy")",
                                                 R"("Boss001Nexus")",
                                                 R"({"42":1})"};

        auto* members = std::get_if<Json::Object>(&value.Value);
        const int roll = m_random.Range(0, 10);
        // A raw number's text is used here to put any JSON in place of the value, not just
        // numbers. One roll in ten nests rewards, either 50 or 20,000 deep.
        if (roll == 0)
            value = {Json::RawNumber{NestedRewards(m_random.Range(0, 2) == 0 ? 50 : 20'000)}};
        else if (roll < 8 && members && !members->empty())
            members->erase(members->begin() + IndexIn(*members));
        else if (roll < 8 && value.As<std::int64_t>())
            value = {Json::RawNumber{Extremes[IndexIn(Extremes)]}};
        else
            value = {Json::RawNumber{Strangers[IndexIn(Strangers)]}};
    }

    // A depth of 2 gives [{"SubRewards":[{"SubRewards":[]}]}].
    static std::string NestedRewards(int depth)
    {
        std::string opening, closing;
        for (int level = 0; level < depth; ++level)
        {
            opening += R"([{"SubRewards":)";
            closing += "}]";
        }
        return opening + "[]" + closing;
    }

    // The seed alone decides the damage to a given text, so a failing seed can be run again.
    Engine::RandomStream m_random;
};

class DamagedProfileTest : public ProfileTest, public testing::WithParamInterface<int>
{
protected:
    /// Touches every part of the profile, as a session of play would.
    static void Play()
    {
        const Player& player = Profile();
        const auto [episode, stage] = player.Campaign.GetRecommendedEpisodeAndStage();
        CmdEnterStage::Execute(episode->Number, 1, false);
        CmdExitStage::Execute(false, episode->Number, stage->Number, 1, 4,
                              {{{ResourceType::Coin, 120}, {ResourceType::ScrollArmor, 2}}});
        // Claims just the first reward and leaves others waiting, which MakeWellPlayedProfile()
        // relies on when it takes the front one.
        CmdClaimReward::Execute(0, false);
        for (const ItemInstance& item : player.Characters.ActiveCharacter().Items.Instances)
            CmdLevelUpItem::Execute(item.Uid);
        if (player.Ads.AllowedToWatchPlacement(EnergyRefill, Now()))
            CmdGainAdReward::Execute(EnergyRefill);
    }

    static void ExpectUsable()
    {
        const Player& player = Profile();
        EXPECT_GE(player.Characters.ActiveCharacter().GetHealthCoreStat(), 250);
        EXPECT_GE(player.Characters.ActiveCharacter().GetAttackCoreStat(), 100);
        EXPECT_GE(player.Ads.GetWatchCountRemaining(EnergyRefill), 0);
        // Thirty steps of 900 seconds are the longest wait allowed, whatever timestamp was stored.
        EXPECT_LE(Binder::ResourceSystem->GetSecondsToReachRegenerationCap(ResourceType::Energy), 30 * 900);
        for (const ResourceType type : Engine::EnumValues<ResourceType>)
            EXPECT_GE(Held(type), 0);
        EXPECT_NO_THROW(App::JsonUtils::Deserialize<Player>(App::JsonUtils::Serialize(player)));
    }

    static std::string MakeWellPlayedProfile()
    {
        for (int session = 0; session < 5; ++session)
            Play();
        // A new profile's id differs each time; clearing it keeps the text, and so each seed's
        // damage, the same from run to run.
        Profile().Id = {};
        Profile().Tutorials.CompletedTutorials.Add("T001");
        Profile().Rewards.UnclaimedRewards.front().SubRewards = {
            {RewardFactory::ResourceReward(ResourceType::Energy, 3, RewardContextType::Ad)}};
        return App::JsonUtils::Serialize(Profile());
    }
};

TEST_P(DamagedProfileTest, AlwaysLoadsToAUsableProfileAndNeverLosesTheFile)
{
    constexpr int SeedsPerBatch = 1000;
    Config::ConfigApp::BeginRun(Config::BuildType::Development); // Only here does the stored clock offset count.
    const std::string intact = MakeWellPlayedProfile();

    int unreadable = 0;
    for (int seed = GetParam() * SeedsPerBatch; seed < (GetParam() + 1) * SeedsPerBatch && !HasFailure(); ++seed)
    {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        const std::string damaged = Vandal(seed).Damage(intact);
        // A .bad file left by the previous seed would make the loader pick another name for this
        // one.
        std::filesystem::remove_all(m_folder.Path() / "save");
        m_folder.Write("save/player_0.json", damaged);

        LoadProfile();
        // A logged error is the sign that the file could not be read; taking it also clears the
        // list for the next seed.
        if (!TakeErrors().empty())
        {
            ++unreadable;
            EXPECT_TRUE(m_folder.Holds("save/player_0.json.bad") && m_folder.Read("save/player_0.json.bad") == damaged);
        }
        ExpectUsable();
        Play();
        ExpectUsable();
    }
    // Both outcomes must be common, or the test has stopped testing one of them.
    EXPECT_GT(unreadable, SeedsPerBatch / 10);
    EXPECT_LT(unreadable, SeedsPerBatch * 9 / 10);
    RecordProperty("unreadable", unreadable);
}

// Four batches of 1000 cover seeds 0 to 3999.
INSTANTIATE_TEST_SUITE_P(Batches, DamagedProfileTest, testing::Range(0, 4));

} // namespace
