#pragma once

#include <chrono>
#include <cstdint>

namespace App
{

enum class WeekDay
{
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
};

namespace WeekDayUtils
{
// Both throw std::logic_error for a value that is no day.
WeekDay ConvertFrom(std::chrono::weekday dayOfWeek);
std::chrono::weekday ConvertTo(WeekDay weekDay);

WeekDay Next(WeekDay now);
bool Matches(WeekDay weekDay, std::chrono::weekday dayOfWeek);
WeekDay CalculateUtcWeekDay(std::int64_t timeNow);
} // namespace WeekDayUtils

} // namespace App
