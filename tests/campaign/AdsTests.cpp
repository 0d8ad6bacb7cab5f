/*
 * Drives the ads component against the local ads service, and the daily ledger of rewarded videos
 * against a clock that the tests move by hand. Play() asks for one video and turns its three
 * callbacks into lines of m_notices, so a test can read off what was reported and in which order.
 * Requests are followed by RunSeconds or RunFrames before their outcome is checked, because a
 * video closes only as time passes. The editor fixture puts the same component through its
 * pretended video.
 */
#include "campaign/ads/AdsSystem.h"
#include "campaign/ads/CmdDailyAdsReset.h"
#include "campaign/ads/CmdGainAdReward.h"
#include "content/economy/ConfigAds.h"
#include "support/ProfileTest.h"

#include <gmock/gmock.h>

namespace
{

using namespace GameLogic;
using namespace testing;
using Config::ConfigAds::EnergyRefill;

class AdsTest : public ProfileTest
{
protected:
    explicit AdsTest(bool editor = false) : ProfileTest(editor) { m_ads.Initialize(Profile().Id); }

    void Play(const std::string& caller)
    {
        // The callbacks hold their own copy of the caller's name, since they can run many frames
        // after Play() has returned.
        m_ads.TryPlayAd(
            EnergyRefill, [=, this] { m_notices.push_back(caller + " opened"); },
            [=, this] { m_notices.push_back(caller + " closed"); },
            [=, this](const Engine::AdShowError& error)
            { m_notices.push_back(fmt::format("{} failed {}", caller, error.Code)); });
    }

    App::AdsSystem& m_ads = App::EngineUtils::InstantiateSceneObjectWithComponent<App::AdsSystem>();
    Engine::LocalAds& m_service = Engine::GetSystem<Engine::LocalAds>();
    std::vector<std::string> m_notices;
};

TEST_F(AdsTest, TheServiceIsBusyFromTheRequestUntilTheVideoCloses)
{
    ASSERT_TRUE(m_ads.CanPlayAd());
    Play("first");
    EXPECT_FALSE(m_ads.CanPlayAd());
    Play("before it opens");
    // Requests made while the service is busy are dropped without a callback, not queued: at 2.9
    // seconds only the first has opened, and at 3.1 it has closed and nothing follows it.
    RunSeconds(2.9);
    Play("while it plays");
    EXPECT_THAT(m_notices, ElementsAre("first opened"));

    RunSeconds(0.2);
    EXPECT_THAT(m_notices, ElementsAre("first opened", "first closed"));
    EXPECT_TRUE(m_ads.CanPlayAd());
    EXPECT_THAT(AnalyticsEvents(), ContainsRegex(R"("Show".*"EnergyRefill".*"RewardReceived".*"EnergyRefill")"));
}

TEST_F(AdsTest, AFailureIsLoggedByItsCodeAndLeavesTheServiceUsable)
{
    const std::pair<int, const char*> cases[]{
        {509, "Debug | Failed to show Ad: No ads to show."},
        {520, "Error | Failed to show Ad: No internet connection."},
        {524, "Warning | Failed to show Ad: Placement limit reached."},
        {526, "Warning | Failed to show Ad: Ad unit limit reached."},
        {0, "Error | Failed to show Ad: Unknown error with code 0"},
    };
    for (const auto& [code, line] : cases)
    {
        m_service.FailNextShow({code, ""});
        Play("menu");
        RunFrames();
        EXPECT_THAT(std::exchange(m_notices, {}), ElementsAre(fmt::format("menu failed {}", code)));
        EXPECT_THAT(m_logLines.back(), EndsWith(line));
        EXPECT_TRUE(m_ads.CanPlayAd());
    }
    // Only 520 and 0 are logged as errors; 509 is a debug line, 524 and 526 are warnings.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_THAT(AnalyticsEvents(), AllOf(HasSubstr("FailedShow"), Not(HasSubstr("RewardReceived"))));
}

TEST_F(AdsTest, AvailabilityIsPassedOnToTheEventBus)
{
    std::vector<bool> heard;
    App::Binder::EventBus->OnAdAvailabilityChanged.Add(this, [&](bool available) { heard.push_back(available); });
    m_service.SetAvailable(false);
    RunFrames();
    EXPECT_THAT(heard, ElementsAre(false));
    EXPECT_FALSE(m_ads.CanPlayAd());
}

TEST_F(AdsTest, FiveVideosADayAndTheCountStartsAgainAtNine)
{
    const Ads& ledger = Profile().Ads;
    for (int remaining = 5; remaining > 0; --remaining)
    {
        EXPECT_EQ(ledger.GetWatchCountRemaining(EnergyRefill), remaining);
        EXPECT_TRUE(ledger.AllowedToWatchPlacement(EnergyRefill, Now()));
        EXPECT_EQ(CmdGainAdReward::Execute(EnergyRefill).value().Amount, 5);
    }
    // The hero starts with 30 energy, and five rewards of 5 make 55.
    EXPECT_EQ(Held(ResourceType::Energy), 55);
    EXPECT_EQ(ledger.GetPlacementCooldownRemainingSeconds(EnergyRefill, Now()), 19 * 3600) << "it is noon";
    EXPECT_EQ(ledger.GetSecondsUntilDailyReset(Now()), 21 * 3600);

    // This stops one second short of the reset, two hours after the cooldown ran out, so only the
    // used-up count can still refuse a video.
    m_host.WallSeconds += 21 * 3600 - 2;
    RunSeconds(1.0);
    CmdDailyAdsReset::Execute();
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Time still remaining")));
    EXPECT_FALSE(ledger.AllowedToWatchPlacement(EnergyRefill, Now())) << "the limit outlasts the cooldown";

    // Now 0.7 seconds past the reset, the daily count is back at 5 although no command was issued,
    // while the lifetime total stays.
    RunSeconds(1.7);
    EXPECT_TRUE(ledger.AllowedToWatchPlacement(EnergyRefill, Now()));
    EXPECT_EQ(ledger.GetWatchCountRemaining(EnergyRefill), 5);
    EXPECT_EQ(ledger.AdPlacementTotalWatchCount.Get(EnergyRefill), 5);
}

class EditorAdsTest : public AdsTest
{
protected:
    EditorAdsTest() : AdsTest(true) {}
};

TEST_F(EditorAdsTest, ThePretendedVideoLastsThreeRealSecondsAndClosesOnce)
{
    // With game time frozen, the video can end only if it is timed by the real clock.
    Engine::Time::SetScale(0.0f);
    Play("menu");
    EXPECT_THAT(m_notices, ElementsAre("menu opened"));
    RunSeconds(2.9);
    EXPECT_TRUE(m_ads.IsPlayingAd());
    RunSeconds(1.0);
    EXPECT_THAT(m_notices, ElementsAre("menu opened", "menu closed"));
    EXPECT_TRUE(m_ads.CanPlayAd());
}

} // namespace
