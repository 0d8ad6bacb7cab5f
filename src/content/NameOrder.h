#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Config
{

/// The alphabetical order of display names, as -1, 0 or 1. Letter case is ignored, and a missing name decides nothing.
inline int CompareNames(std::string_view x, std::string_view y)
{
    if (x.empty() || y.empty())
        return 0;
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    if (std::ranges::lexicographical_compare(x, y, {}, lower, lower))
        return -1;
    return std::ranges::lexicographical_compare(y, x, {}, lower, lower) ? 1 : 0;
}

} // namespace Config
