/*
 * Works out what a powerup shows: its description with the modifier filled in, its place in a
 * chain, and its stars. Chains are stored as backward links only, read from the first requirement,
 * so finding the next level means searching the sorted powerups for one whose previous level
 * matches. Star counts first climb to the peak and then walk back to the root, so each level of an
 * unbranched chain gives the same counts.
 */
#include "content/powerups/PowerupTemplate.h"

#include "content/powerups/ConfigPowerups.h"
#include "core/text/StringUtil.h"

#include <fmt/format.h>

namespace GameLogic
{

using Config::ConfigPowerups::GetPowerupTemplate;

namespace
{

/// False when the text has no such key.
bool Substitute(std::string& text, std::string_view key, const std::string& value)
{
    bool found = false;
    // The search goes on behind the inserted value, so a value that contained the key could not
    // make the loop endless.
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    {
        text.replace(at, key.size(), value);
        found = true;
    }
    return found;
}

int GetShownModifier(const PowerupTemplate& powerup, int picks, bool isPickupCeremony)
{
    // With base 10, increase 5 and one pick, this gives 15, or 20 in the ceremony.
    if (powerup.IsBasic() && picks > 0)
        return powerup.GetModifier(isPickupCeremony ? picks + 1 : picks);
    // GetModifier gives 0 without a pick, so the text falls back to the base, or to the increase
    // when the base is 0.
    return powerup.ModifierBase != 0 ? powerup.ModifierBase : powerup.ModifierIncreasePerPickup;
}

const PowerupTemplate* FindNextLevel(const PowerupTemplate& powerup)
{
    for (const PowerupType type : Config::ConfigPowerups::AllPowerupsSorted())
    {
        const PowerupTemplate& candidate = GetPowerupTemplate(type);
        const PowerupTemplate* previous = candidate.GetPreviousLevel();
        if (previous && previous->Type == powerup.Type)
            return &candidate;
    }
    return nullptr;
}

template <typename Predicate>
int CountLevelsFromPeak(const PowerupTemplate& powerup, Predicate counts)
{
    int count = 0;
    // The walk ends where GetPreviousLevel gives null, so the requirements must not form a loop.
    for (const auto* level = &GetPowerupTemplate(powerup.GetPeakPowerup()); level; level = level->GetPreviousLevel())
        count += counts(level->Type) ? 1 : 0;
    return count;
}

} // namespace

std::string PowerupTemplate::GetFormattedDescription(const IActivePowerups& run, bool isPickupCeremony) const
{
    std::string text = App::StringUtil::FormatDescription(Description);
    const int value = GetShownModifier(*this, run.CountActivePowerups(Type), isPickupCeremony);
    // The key without a percent sign is tried only when the text has no percent key. 15 becomes
    // "+15%" or "+15".
    if (!Substitute(text, KeyModifierPct, fmt::format("{:+}%", value)))
        Substitute(text, KeyModifierInt, fmt::format("{:+}", value));
    return text;
}

const PowerupTemplate* PowerupTemplate::GetPreviousLevel() const
{
    if (IsBasic() || Requirements.empty())
        return nullptr;
    // Only the first requirement can name the previous level; if it is of another kind, the
    // powerup counts as a root.
    const auto* has = dynamic_cast<const PowerupRequirements::HasRequirement*>(Requirements.front().get());
    return has ? &GetPowerupTemplate(has->Powerup()) : nullptr;
}

const PowerupTemplate& PowerupTemplate::GetRootPowerup() const
{
    const PowerupTemplate* previous = GetPreviousLevel();
    return previous ? previous->GetRootPowerup() : *this;
}

PowerupType PowerupTemplate::GetPeakPowerup() const
{
    const PowerupTemplate* next = IsUnique() ? FindNextLevel(*this) : nullptr;
    return next ? next->GetPeakPowerup() : Type;
}

int PowerupTemplate::GetStarCountMax() const
{
    return IsBasic() ? MaxPickups : CountLevelsFromPeak(*this, [](PowerupType) { return true; });
}

int PowerupTemplate::GetStarCountCurrent(const IActivePowerups& run) const
{
    if (IsBasic())
        return run.CountActivePowerups(Type);
    // A level counts once, however often it was picked.
    return CountLevelsFromPeak(*this, [&](PowerupType level) { return run.CountActivePowerups(level) > 0; });
}

} // namespace GameLogic
