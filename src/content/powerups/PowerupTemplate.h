#pragma once

#include "content/powerups/PowerupCategory.h"
#include "content/powerups/PowerupRequirements.h"
#include "content/powerups/PowerupType.h"
#include "core/settings/SpriteAtlasEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace GameLogic
{

/// One upgrade that the hero can pick between rounds. A unique powerup whose first requirement is Has(another) is
/// the next level of that other; together they form a chain, from its root to its peak.
struct PowerupTemplate
{
    // In a description, these stand for the modifier with its sign, with and without a percent sign.
    static constexpr std::string_view KeyModifierPct = "$ModifierPct$";
    static constexpr std::string_view KeyModifierInt = "$ModifierInt$";

    PowerupType Type = PowerupType::NONE;
    PowerupCategory Category = PowerupCategory::Basic;
    std::string Name;
    std::string Description;
    App::SpriteAtlasEntry Icon;
    int ModifierBase = 0;
    int ModifierIncreasePerPickup = 0;
    int Modifier2Base = 0;
    int Modifier2IncreasePerPickup = 0;
    /// 0 or less means no limit.
    int MaxPickups = 0;
    /// The fan of burst fire, in degrees.
    float Angle = 0.0f;
    /// The most damage, in percent, that collected coins can add.
    float ModifierCap = 0.0f;
    // The blast at the end of a dash.
    float ExplosionRadius = 0.0f;
    float ExplosionForce = 0.0f;
    /// How far a ricochet looks for its next target.
    float Distance = 0.0f;
    /// The effect applies to every so-manyth shot.
    int Interval = 0;
    /// All must pass for the powerup to be offered.
    std::vector<PowerupRequirement> Requirements;
    /// The grenades that a barrage fires together.
    int ProjectilesPerShot = 0;

    bool IsBasic() const { return Category == PowerupCategory::Basic; }
    bool IsUnique() const { return Category == PowerupCategory::Unique; }

    // The two modifiers after so many picks; 0 before the first.
    int GetModifier(int picks) const { return picks == 0 ? 0 : ModifierBase + picks * ModifierIncreasePerPickup; }
    int GetModifier2(int picks) const { return picks == 0 ? 0 : Modifier2Base + picks * Modifier2IncreasePerPickup; }

    /// In the pickup ceremony, a stacking powerup shows the value that it will have after this pick.
    std::string GetFormattedDescription(const IActivePowerups& run, bool isPickupCeremony) const;

    /// Null at the root of a chain.
    const PowerupTemplate* GetPreviousLevel() const;
    const PowerupTemplate& GetRootPowerup() const;
    PowerupType GetPeakPowerup() const;

    // A basic powerup has a star for each pick; a unique one has a star for each level of its chain.
    int GetStarCountMax() const;
    int GetStarCountCurrent(const IActivePowerups& run) const;
};

} // namespace GameLogic
