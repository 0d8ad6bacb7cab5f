#include "core/text/StringHelpers.h"

#include <fmt/format.h>

#include <cmath>

namespace App::StringHelpers
{

std::string SecondsToStringHoursMinutesSecondsColon(std::int64_t totalSeconds)
{
    const auto twoDigits = [](std::int64_t n) { return fmt::format("{}{:02}", n < 0 ? "-" : "", std::abs(n)); };
    return fmt::format("{}:{}:{}", twoDigits(totalSeconds / 3600), twoDigits(totalSeconds % 3600 / 60),
                       twoDigits(totalSeconds % 60));
}

std::string SecondsToStringMinutesLong(std::int64_t totalSeconds)
{
    return fmt::format("{} minutes", static_cast<std::int64_t>(std::ceil(static_cast<float>(totalSeconds) / 60.0f)));
}

std::string ToThousandSeparated(std::int64_t value)
{
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(at, 1, ' ');
    return text;
}

} // namespace App::StringHelpers
