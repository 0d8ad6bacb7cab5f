/*
 * Turns numbers into text, sums and counts UTF-16 units, and reads the number at the end of a
 * text.
 */
#include "core/containers/LangUtil.h"

#include <numeric>

namespace App::LangUtil
{

std::string TryGetGarbageFreeString(int n)
{
    return std::to_string(n);
}

std::string TryGetGarbageFreeString(float n)
{
    // Written as a negation so that NaN is formatted here too and never reaches the cast to int.
    if (!(n >= 0.0f && n <= NumPregeneratedNumberStrings))
        return fmt::format("{:.1f}", n);
    const int whole = static_cast<int>(n);
    // The casts drop the remainder: 12.59 gives "12.5".
    return fmt::format("{}{}{}", whole, CommaString, static_cast<int>((n - static_cast<float>(whole)) * 10.0f));
}

int CountOccurences(std::string_view text, char16_t needle)
{
    return static_cast<int>(std::ranges::count(Parsing::ToUtf16(text), needle));
}

int GetCharSum(std::string_view text)
{
    const std::u16string units = Parsing::ToUtf16(text);
    // The unsigned start value makes a very large sum wrap instead of overflowing.
    return static_cast<int>(std::accumulate(units.begin(), units.end(), 0u));
}

int TryParseIntFromEndOfString(std::string_view text)
{
    // For a text of digits alone, npos + 1 wraps to 0 and the whole text is parsed. "Room12" gives
    // 12; too large a number gives 0.
    return Parsing::TryParseNumber<int>(text.substr(text.find_last_not_of("0123456789") + 1)).value_or(0);
}

} // namespace App::LangUtil
