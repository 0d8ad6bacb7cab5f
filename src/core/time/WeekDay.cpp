#include "core/time/WeekDay.h"

#include "core/time/TimeUtil.h"

#include <stdexcept>

namespace App::WeekDayUtils
{

WeekDay ConvertFrom(std::chrono::weekday dayOfWeek)
{
    if (!dayOfWeek.ok())
        throw std::logic_error("Not a day of the week.");
    return static_cast<WeekDay>(dayOfWeek.c_encoding());
}

std::chrono::weekday ConvertTo(WeekDay weekDay)
{
    if (weekDay < WeekDay::Sunday || weekDay > WeekDay::Saturday)
        throw std::logic_error("Not a day of the week.");
    return std::chrono::weekday(static_cast<unsigned>(weekDay));
}

WeekDay Next(WeekDay now)
{
    return now >= WeekDay::Saturday ? WeekDay::Sunday : static_cast<WeekDay>(static_cast<int>(now) + 1);
}

bool Matches(WeekDay weekDay, std::chrono::weekday dayOfWeek)
{
    return weekDay == ConvertFrom(dayOfWeek);
}

WeekDay CalculateUtcWeekDay(std::int64_t timeNow)
{
    return ConvertFrom(std::chrono::floor<std::chrono::days>(TimeUtil::FromEpochToUtcDateTime(timeNow)));
}

} // namespace App::WeekDayUtils
