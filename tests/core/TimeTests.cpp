/*
 * Checks the countdown timer and the calendar arithmetic with fixed moments instead of the real
 * clock. The game clock test sets the host's wall time by hand for the same reason.
 */
#include "core/time/TimeUtil.h"
#include "core/time/Timer.h"
#include "support/AppServicesTest.h"

namespace App
{
namespace
{

using namespace std::chrono;
using namespace TimeUtil;

/// In the week that starts on Sunday, 7 June 2026.
DateTime At(WeekDay day, int hour)
{
    // The enumerator is added as a number of days, which relies on Sunday being 0.
    return sys_days(2026y / June / 7) + days(static_cast<int>(day)) + hours(hour);
}

TEST(Timer, ReportsItsEndOnce)
{
    Timer timer(1.0f);
    // The ticks add up to 0.4, 0.8 and 1.2, so the third passes the end; the fourth must not
    // report it again.
    for (const bool ends : {false, false, true, false})
        EXPECT_EQ(timer.Tick(0.4f), ends);
    EXPECT_EQ(timer.GetTimeRemaining(), 0.0f);
    EXPECT_FALSE(Timer().Tick(1.0f));
    EXPECT_EQ(Timer().GetProgressNormalized01(), 1.0f);
}

TEST(TimeUtil, TheDayTurnsAtNineUtc)
{
    // Nine o'clock is second 32400 of a day. One second earlier still belongs to the reset at
    // 32400 - 86400 = -54000. The -1 case needs division that rounds down: rounding toward zero
    // would give 32400, a reset after now.
    const std::pair<int, int> cases[] = {{32400, 32400}, {32399, -54000}, {118799, 32400}, {-1, -54000}};
    for (const auto& [now, reset] : cases)
    {
        EXPECT_EQ(GetPrevDailyResetTimestamp(now), reset) << now;
        EXPECT_EQ(GetNextDailyResetTimestamp(now), reset + OneDayInSeconds) << now;
    }
}

TEST(TimeUtil, TheNextWeeklyMatchIncludesNowAndTheDailyOneDoesNot)
{
    const DateTime now = At(WeekDay::Tuesday, 10);
    EXPECT_EQ(NextMatchAsEpoch(now, WeekDay::Tuesday, 10, 0, 0), ToEpoch(now));
    // Nine has passed an hour ago, so the match is a week on, less that hour.
    EXPECT_EQ(NextMatchAsEpoch(now, WeekDay::Tuesday, 9, 0, 0), ToEpoch(now + weeks(1) - 1h));
    EXPECT_EQ(NextMatchAsEpoch(now, WeekDay::Monday, 10, 0, 0), ToEpoch(now + days(6)));
    EXPECT_EQ(NextMatchAsEpoch(now, 10, 0, 0), ToEpoch(now + days(1)));
}

TEST(TimeUtil, AWeeklyWindowMayWrapAroundTheWeek)
{
    // The start hour is inside and the end hour outside. Sunday 3:00 lies before Friday in this
    // calendar week, so only weekday and hour may decide.
    const std::pair<DateTime, bool> cases[] = {{At(WeekDay::Friday, 17), false},
                                               {At(WeekDay::Friday, 18), true},
                                               {At(WeekDay::Sunday, 3), true},
                                               {At(WeekDay::Monday, 7), true},
                                               {At(WeekDay::Monday, 8), false}};
    for (const auto& [now, inside] : cases)
        EXPECT_EQ(IsBetween(WeekDay::Friday, 18, now, WeekDay::Monday, 8), inside) << ToEpoch(now);
}

using GameClock = AppServicesTest;

TEST_F(GameClock, TheCheatsOffsetCountsOnlyInDevelopmentAndCannotOverflow)
{
    m_host.WallSeconds = 1000.9;
    std::int64_t offset = 60;
    const GameTime clock([&] { return offset; });
    EXPECT_EQ(clock.ServerSynchronizedTime(), 1000);

    Config::ConfigApp::BeginRun(Config::BuildType::Development);
    EXPECT_EQ(clock.ServerSynchronizedTime(), 1060);
    // Adding 1000 to this would overflow; the result has to stop at LatestEpoch.
    offset = INT64_MAX;
    EXPECT_EQ(clock.ServerSynchronizedTime(), LatestEpoch);
}

} // namespace
} // namespace App
