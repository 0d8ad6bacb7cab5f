#include "core/time/TimeUtil.h"

#include "core/math/MathUtil.h"

#include <stdexcept>

namespace App::TimeUtil
{
namespace
{

using namespace std::chrono;

int HourOf(DateTime time)
{
    return static_cast<int>(floor<hours>(time - floor<days>(time)).count());
}

DateTime TodayAt(DateTime now, int hour, int minute, int second)
{
    return floor<days>(now) + hours(hour) + minutes(minute) + seconds(second);
}

int HourOfWeek(WeekDay day, int hour)
{
    return static_cast<int>(day) * 24 + hour;
}

} // namespace

std::int64_t ToEpoch(DateTime dateTime)
{
    return duration_cast<seconds>(dateTime - EpochZero).count();
}

std::int64_t ToEpochMs(DateTime dateTime)
{
    return (dateTime - EpochZero).count();
}

DateTime FromEpochToUtcDateTime(std::int64_t epochTimestamp)
{
    return EpochZero + seconds(epochTimestamp);
}

std::int64_t GetDaysSinceEpochZero(std::int64_t timeNow)
{
    return timeNow / OneDayInSeconds;
}

std::int64_t GetPrevDailyResetTimestamp(std::int64_t timeNow)
{
    return ToEpoch(GetPreviousTargetHourUtc(FromEpochToUtcDateTime(timeNow), DailyResetHourUtc));
}

std::int64_t GetNextDailyResetTimestamp(std::int64_t timeNow)
{
    return GetPrevDailyResetTimestamp(timeNow) + OneDayInSeconds;
}

DateTime GetPreviousTargetHourUtc(DateTime now, int targetHour)
{
    DateTime time = floor<hours>(now);
    for (int steps = 0; steps < 24 && HourOf(time) != targetHour; ++steps)
        time -= hours(1);
    return time;
}

std::int64_t GetElapsedSecondsSince(std::int64_t timeNow, std::int64_t timestamp)
{
    return std::max<std::int64_t>(MathUtil::SaturatingSubtract(timeNow, timestamp), 0);
}

std::int64_t GetSecondsRemaining(std::int64_t fromTimestamp, std::int64_t toTimestamp)
{
    return GetElapsedSecondsSince(toTimestamp, fromTimestamp);
}

std::int64_t FullDaysBetween(DateTime date1, DateTime date2)
{
    return duration_cast<days>(abs(date1 - date2)).count();
}

std::int64_t NextMatchAsEpoch(DateTime now, WeekDay targetDay, int targetHour, int targetMinute, int targetSecond)
{
    const days daysAhead = WeekDayUtils::ConvertTo(targetDay) - weekday(floor<days>(now));
    const DateTime candidate = TodayAt(now, targetHour, targetMinute, targetSecond) + daysAhead;
    return ToEpoch(now > candidate ? candidate + weeks(1) : candidate);
}

std::int64_t NextMatchAsEpoch(DateTime now, int targetHour, int targetMinute, int targetSecond)
{
    const DateTime candidate = TodayAt(now, targetHour, targetMinute, targetSecond);
    return ToEpoch(now >= candidate ? candidate + days(1) : candidate);
}

bool IsBetween(WeekDay startDay, int startHour, DateTime now, WeekDay endDay, int endHour)
{
    if (startDay == endDay && startHour == endHour)
        throw std::invalid_argument("Cannot pass the same moment in start and end of between");
    if (startHour < 0 || startHour > 23)
        throw std::invalid_argument("startHour must be between (inclusive) 0 and 23 ");
    if (endHour < 0 || endHour > 23)
        throw std::invalid_argument("endHour must be between (inclusive) 0 and 23 ");

    const int start = HourOfWeek(startDay, startHour);
    const int end = HourOfWeek(endDay, endHour);
    const int at = HourOfWeek(WeekDayUtils::ConvertFrom(floor<days>(now)), HourOf(now));
    return start < end ? at >= start && at < end : at >= start || at < end;
}

} // namespace App::TimeUtil
