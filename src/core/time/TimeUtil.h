#pragma once

#include "core/time/WeekDay.h"

/// Calendar arithmetic, all in UTC. A time stamp is whole seconds since 1970-01-01; a tick is 100 ns.
namespace App::TimeUtil
{

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

inline constexpr DateTime EpochZero{};
inline constexpr int DailyResetHourUtc = 9;
inline constexpr std::int64_t OneDayInSeconds = 86400;
/// The end of the year 9999; the game clock goes no further.
inline constexpr std::int64_t LatestEpoch = 253'402'300'799;

std::int64_t ToEpoch(DateTime dateTime);
std::int64_t ToEpochMs(DateTime dateTime);
DateTime FromEpochToUtcDateTime(std::int64_t epochTimestamp);
std::int64_t GetDaysSinceEpochZero(std::int64_t timeNow);

/// The latest daily reset at or before that time.
std::int64_t GetPrevDailyResetTimestamp(std::int64_t timeNow);
std::int64_t GetNextDailyResetTimestamp(std::int64_t timeNow);
DateTime GetPreviousTargetHourUtc(DateTime now, int targetHour);

// Never negative.
std::int64_t GetElapsedSecondsSince(std::int64_t timeNow, std::int64_t timestamp);
std::int64_t GetSecondsRemaining(std::int64_t fromTimestamp, std::int64_t toTimestamp);
std::int64_t FullDaysBetween(DateTime date1, DateTime date2);

/// That time of that day of the week, `now` included.
std::int64_t NextMatchAsEpoch(DateTime now, WeekDay targetDay, int targetHour, int targetMinute, int targetSecond);
/// That time of day, `now` excluded.
std::int64_t NextMatchAsEpoch(DateTime now, int targetHour, int targetMinute, int targetSecond);

/// Whether `now` lies in a weekly window, which closes at the first such end after it opens.
/// Throws std::invalid_argument for an empty window or an hour outside 0 to 23.
bool IsBetween(WeekDay startDay, int startHour, DateTime now, WeekDay endDay, int endHour);

// clang-format off
constexpr std::int64_t MillisToTicks(std::int64_t ms) { return ms * 10'000; }
constexpr std::int64_t SecondsToTicks(std::int64_t seconds) { return MillisToTicks(seconds * 1000); }
constexpr std::int64_t MinutesToTicks(std::int64_t minutes) { return SecondsToTicks(minutes * 60); }
constexpr std::int64_t HoursToTicks(std::int64_t hours) { return MinutesToTicks(hours * 60); }
constexpr std::int64_t DaysToTicks(std::int64_t days) { return HoursToTicks(days * 24); }
constexpr std::int64_t TicksToMillis(std::int64_t ticks) { return ticks / MillisToTicks(1); }
constexpr std::int64_t TicksToSeconds(std::int64_t ticks) { return ticks / SecondsToTicks(1); }
// clang-format on

} // namespace App::TimeUtil
