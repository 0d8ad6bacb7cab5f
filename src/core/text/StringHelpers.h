#pragma once

#include <cstdint>
#include <string>

namespace App::StringHelpers
{

/// "01:02:05"
std::string SecondsToStringHoursMinutesSecondsColon(std::int64_t totalSeconds);
/// "2 minutes", rounded up and always in the plural.
std::string SecondsToStringMinutesLong(std::int64_t totalSeconds);
/// "1 234 567"
std::string ToThousandSeparated(std::int64_t value);

} // namespace App::StringHelpers
