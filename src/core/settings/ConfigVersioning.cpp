/*
 * Turns versions into text and back, compares them and packs them into one number for each
 * platform. Text is read by TryParse, with dots or underscores; Parse turns its failure into an
 * exception, and the comparisons build on Parse.
 */
#include "core/settings/ConfigVersioning.h"

#include "core/text/Parsing.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Config
{

std::string Version::ToString() const
{
    std::vector numbers{Major, Minor, Build, Revision};
    // Drops the missing numbers, so 1, 0, 1, -1 prints as "1.0.1".
    std::erase(numbers, -1);
    return fmt::format("{}", fmt::join(numbers, "."));
}

namespace ConfigVersioning
{

std::string CurrentSemanticVersion()
{
    return fmt::format("{}_{}_{}", CurrentVersion.Major, CurrentVersion.Minor, CurrentVersion.Build);
}

int SubmissionCounter(VersionContext context)
{
    constexpr std::array SubmissionCounters{0, 5};
    // The index follows the order of VersionContext; at() throws for a value outside the table.
    return SubmissionCounters.at(static_cast<std::size_t>(context));
}

int HotfixDigit(VersionContext context)
{
    constexpr std::array HotfixDigits{0, 0};
    return HotfixDigits.at(static_cast<std::size_t>(context));
}

std::optional<Version> TryParse(std::string_view version)
{
    std::string dotted(version);
    std::ranges::replace(dotted, '_', '.');
    std::vector<int> numbers;
    // An unreadable piece becomes -1, so the check for negative numbers below rejects it too.
    for (const std::string& piece : App::Parsing::Split(dotted, '.'))
        numbers.push_back(App::Parsing::TryParseNumber<int>(piece).value_or(-1));
    // The size is tested first because min needs at least one element.
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0)
        return std::nullopt;
    // "1.0" becomes 1, 0, -1, -1 and therefore ranks below "1.0.0".
    numbers.resize(4, -1);
    return Version{numbers[0], numbers[1], numbers[2], numbers[3]};
}

Version Parse(std::string_view version)
{
    const std::optional<Version> parsed = TryParse(version);
    if (!parsed)
        throw std::invalid_argument(fmt::format("\"{}\" is not a version.", version));
    return *parsed;
}

bool CompareTo(std::string_view semanticVersion, std::optional<std::string_view> compareTo, int expected)
{
    const auto order = Parse(semanticVersion) <=> (compareTo ? Parse(*compareTo) : CurrentVersion);
    // Reduces the order to -1, 0 or 1, the only useful values of `expected`. "1.0.0" against 1.0.1
    // gives 0 - 1 = -1.
    return std::is_gt(order) - std::is_lt(order) == expected;
}

bool IsCurrent(std::optional<std::string_view> semanticVersion)
{
    // A missing version counts as not current, without throwing.
    return semanticVersion && CompareTo(*semanticVersion, std::nullopt, 0);
}

bool IsEarlier(std::optional<std::string_view> semanticVersion, std::optional<std::string_view> compareTo)
{
    return semanticVersion && CompareTo(*semanticVersion, compareTo, -1);
}

int VersionAsNumber(VersionContext context, const Version& version)
{
    // Version 1.0.1 gives 1000105 on Android and 1000100 on iOS. Minor and Build must lie between
    // 0 and 99 to stay within their digits; Revision is left out.
    return version.Major * 1'000'000 + version.Minor * 10'000 + version.Build * 100 + HotfixDigit(context) * 10 +
           SubmissionCounter(context);
}

int CurrentVersionAsNumber(VersionContext context)
{
    return VersionAsNumber(context, CurrentVersion);
}

} // namespace ConfigVersioning
} // namespace Config
