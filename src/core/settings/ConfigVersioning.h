#pragma once

#include <compare>
#include <optional>
#include <string>

namespace Config
{

/// A missing number is -1, and so compares below 0.
struct Version
{
    int Major = 0;
    int Minor = 0;
    int Build = -1;
    int Revision = -1;

    /// "1.0.1"
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

enum class VersionContext
{
    iOS,
    Android,
};

/// The game's version. Profiles store it with underscores, and the comparisons take that form.
namespace ConfigVersioning
{

inline constexpr Version CurrentVersion{1, 0, 1};
std::string CurrentSemanticVersion();

int SubmissionCounter(VersionContext context);
int HotfixDigit(VersionContext context);

/// Two to four numbers.
std::optional<Version> TryParse(std::string_view version);

// These throw std::invalid_argument for a text that is no version. Nothing to compare to means the current one.
Version Parse(std::string_view version);
bool CompareTo(std::string_view semanticVersion, std::optional<std::string_view> compareTo, int expected);
bool IsCurrent(std::optional<std::string_view> semanticVersion);
bool IsEarlier(std::optional<std::string_view> semanticVersion, std::optional<std::string_view> compareTo);

int VersionAsNumber(VersionContext context, const Version& version);
int CurrentVersionAsNumber(VersionContext context);

} // namespace ConfigVersioning
} // namespace Config
