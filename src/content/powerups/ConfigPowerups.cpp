/*
 * Defines the powerups, the lists that choices draw from and the order in which powerups are
 * shown. Basic rows come from one helper, while unique rows come from a Chain for each family,
 * which links every level to the one before. The table is built on the first call of Powerups and
 * then stays unchanged; the drop lists and the sorted list hold only types, to be looked up in it.
 * Sorting reads the table, so building the table must not depend on the sorted list.
 */
#include "content/powerups/ConfigPowerups.h"

#include "content/NameOrder.h"

#include <algorithm>

namespace Config::ConfigPowerups
{

using namespace GameLogic;
using enum PowerupType;

namespace
{

using Row = Table<PowerupType, PowerupTemplate>::value_type;

// Fills in what the basic powerups share, including the limit of five picks. The description is
// stored as given, with its $ModifierPct$ placeholder still in it.
Row Basic(PowerupType type, const char* name, const char* sprite, int percentPerPick, const char* description)
{
    return {type,
            {.Type = type,
             .Category = PowerupCategory::Basic,
             .Name = name,
             .Description = description,
             .Icon = {App::SpriteAtlasId::Gameplay, sprite},
             .ModifierIncreasePerPickup = percentPerPick,
             .MaxPickups = 5}};
}

/// Hands out the levels of one unique powerup, each requiring the one before.
class Chain
{
public:
    // Stores the pointers without copying the text, so the strings must outlive the chain.
    // MakePowerups passes literals, which last as long as the program.
    Chain(const char* name, const char* sprite) : m_name(name), m_sprite(sprite) {}

    // Completes a row with the fields that its family shares, overwriting the caller's type,
    // category, name, icon and pick limit. The description and the numbers pass through. Levels
    // must be requested from lowest to highest, since each call requires the type of the call
    // before.
    Row Level(PowerupType type, PowerupTemplate level)
    {
        level.Type = type;
        level.Category = PowerupCategory::Unique;
        level.Name = m_name;
        level.Icon = {App::SpriteAtlasId::Gameplay, m_sprite};
        level.MaxPickups = 1;
        // The exchange records this type and returns the former one. The first call gets NONE back
        // and adds no requirement, so Barrage1 is free of any; Barrage2 then requires Barrage1,
        // and Barrage3 requires Barrage2.
        if (const PowerupType previous = std::exchange(m_latest, type); previous != NONE)
            level.Requirements = {PowerupRequirements::Has(previous)};
        return {type, std::move(level)};
    }

private:
    const char* m_name;
    const char* m_sprite;
    PowerupType m_latest = NONE;
};

// The second to fifth magnet levels differ only in their cap, which climbs from 100 to 250 in
// steps of 50. The first level has its own row, with a cap of 50.
PowerupTemplate StrongerMagnets(float cap)
{
    return {.Description = "Increase pickup radius and damage",
            .ModifierIncreasePerPickup = 1,
            .Modifier2IncreasePerPickup = 25,
            .ModifierCap = cap};
}

Table<PowerupType, PowerupTemplate> MakePowerups()
{
    // Each family needs its own chain, because a shared one would make one family's first level
    // require another's last.
    Chain barrage("Barrage", "picto_missile");
    Chain buckshot("Buckshot", "picto_buckshot");
    Chain dash("Dash+", "picto_arrows_rw");
    Chain magnets("Magnets", "picto_magnets");
    Chain crossfire("Crossfire", "picto_crossfire");
    Chain ricochet("Ricochet", "picto_ricochet");
    Chain sawblade("Sawblade", "picto_vortex");

    // The order of rows within a family matters. Elements of a braced list are evaluated from left
    // to right, so the chains see their levels in the order written here. With Barrage3 moved
    // above Barrage2, Barrage3 would require Barrage1, and Barrage2 would require Barrage3. Rows
    // of other families may stand in between, as each chain remembers only its own last type. The
    // empty row for NONE lets that value be looked up without throwing.
    return {
        {NONE, {}},
        Basic(AirMax, "Mobility", "picto_speed", 10, "$ModifierPct$ Run speed"),
        Basic(AttackBoost, "Power", "picto_power", 10, "$ModifierPct$ All damage"),
        barrage.Level(Barrage1, {.Description = "<color=#FF80FF>[Skill]</color> Fire a volley of grenades",
                                 .ProjectilesPerShot = 1}),
        barrage.Level(
            Barrage2,
            {.Description = "Adds extra projectiles", .ModifierIncreasePerPickup = 4, .ProjectilesPerShot = 2}),
        barrage.Level(
            Barrage3,
            {.Description = "Adds extra projectiles", .ModifierIncreasePerPickup = 4, .ProjectilesPerShot = 3}),
        Basic(Bulletstorm, "Overclock", "picto_speedup", 15, "$ModifierPct$ Weapon fire rate"),
        buckshot.Level(Buckshot1, {.Description = "Weapon gains burst fire mode",
                                   .ModifierIncreasePerPickup = 2,
                                   .Angle = 20.0f,
                                   .Interval = 1}),
        buckshot.Level(Buckshot2, {.Description = "Adds more bullets", .ModifierIncreasePerPickup = 1, .Interval = 1}),
        buckshot.Level(Buckshot3, {.Description = "Adds more bullets", .ModifierIncreasePerPickup = 1, .Interval = 1}),
        Basic(Bullseye, "Crit bonus", "picto_target", 20, "$ModifierPct$ Critical damage"),
        dash.Level(DashPlus1, {.Description = "Improved Dash skill that deals damage",
                               .ModifierIncreasePerPickup = 100,
                               .Modifier2IncreasePerPickup = 1,
                               .ExplosionRadius = 5.0f,
                               .ExplosionForce = 15.0f}),
        dash.Level(DashPlus2, {.Description = "Adds extra skill charge", .ModifierIncreasePerPickup = 1}),
        dash.Level(DashPlus3, {.Description = "Adds extra skill charge", .ModifierIncreasePerPickup = 1}),
        Basic(ExtraReach, "Expander", "picto_expand", 15, "$ModifierPct$ Skill radius"),
        Basic(Gunslinger, "Impact", "picto_impact", 15, "$ModifierPct$ Weapon damage"),
        Basic(HealthBoost, "Vitality", "picto_health", 20, "$ModifierPct$ Health"),
        magnets.Level(CoinMagnets1, {.Description = "Coin pickups increase damage until next wave",
                                     .ModifierIncreasePerPickup = 1,
                                     .ModifierCap = 50.0f}),
        magnets.Level(CoinMagnets2, StrongerMagnets(100.0f)),
        magnets.Level(CoinMagnets3, StrongerMagnets(150.0f)),
        magnets.Level(CoinMagnets4, StrongerMagnets(200.0f)),
        magnets.Level(CoinMagnets5, StrongerMagnets(250.0f)),
        crossfire.Level(
            Multishot1,
            {.Description = "Shoot a fan of bullets around you", .ModifierIncreasePerPickup = 4, .Interval = 1}),
        crossfire.Level(Multishot2,
                        {.Description = "Adds more bullets", .ModifierIncreasePerPickup = 4, .Interval = 1}),
        crossfire.Level(Multishot3,
                        {.Description = "Adds more bullets", .ModifierIncreasePerPickup = 4, .Interval = 1}),
        Basic(Quicksilver, "Catalyst", "picto_cooldown", 10, "$ModifierPct$ Skill recharge speed"),
        Basic(Resistance, "Armor", "picto_shield", 5, "$ModifierPct$ Resistance"),
        ricochet.Level(
            Ricochet1,
            {.Description = "Bullets bounce between enemies", .ModifierIncreasePerPickup = 1, .Distance = 7.0f}),
        ricochet.Level(Ricochet2, {.Description = "Adds more bounces", .ModifierIncreasePerPickup = 1}),
        ricochet.Level(Ricochet3, {.Description = "Adds more bounces", .ModifierIncreasePerPickup = 1}),
        sawblade.Level(Sawblade1, {.Description = "<color=#FF80FF>[Skill]</color> Hurl a spinning sawblade",
                                   .ModifierIncreasePerPickup = 1}),
        sawblade.Level(Sawblade2, {.Description = "Adds extra projectile", .ModifierIncreasePerPickup = 1}),
        sawblade.Level(Sawblade3, {.Description = "Adds extra projectile", .ModifierIncreasePerPickup = 1}),
        Basic(Sharpshooter, "Accuracy", "picto_crosshair", 5, "$ModifierPct$ Critical chance"),
        Basic(Skillmancer, "Amplifier", "picto_skillpower", 15, "$ModifierPct$ Skill damage"),
        Basic(WeaponBarrel, "Range", "picto_bullseye", 10, "$ModifierPct$ Weapon range"),
    };
}

std::vector<PowerupType> SortPowerups()
{
    std::vector<PowerupType> types;
    for (const auto& [type, powerup] : Powerups())
    {
        if (type != NONE)
            types.push_back(type);
    }
    // The sort is not stable, but it need not be: PowerupSorter ends by comparing the enum values,
    // so two different types do not tie. The test must stay a strict "less than", as the sort
    // requires.
    std::ranges::sort(types, [](PowerupType x, PowerupType y) { return PowerupSorter(x, y) < 0; });
    return types;
}

} // namespace

const Table<PowerupType, PowerupTemplate>& Powerups()
{
    static const auto table = MakePowerups();
    return table;
}

// The unique list holds later levels next to first ones and leaves it to their requirements to
// hold them back: without Buckshot1 in the run, Buckshot2 fails its test. Barrage1 and Sawblade1
// are absent because StarterDropTable offers them, so a run that holds only Sawblade1 meets the
// requirement of Sawblade2 but not that of Barrage2.
const Table<PowerupCategory, std::vector<PowerupType>>& DropTablesByCategory()
{
    // Bullseye and the magnets are in neither list, so they are never offered.
    static const Table<PowerupCategory, std::vector<PowerupType>> table{
        {PowerupCategory::Basic,
         {AirMax, AttackBoost, Bulletstorm, ExtraReach, Gunslinger, HealthBoost, Quicksilver, Resistance, Sharpshooter,
          Skillmancer, WeaponBarrel}},
        {PowerupCategory::Unique,
         {Barrage2, Barrage3, Buckshot1, Buckshot2, Buckshot3, DashPlus1, DashPlus2, DashPlus3, Multishot1, Multishot2,
          Multishot3, Ricochet1, Ricochet2, Ricochet3, Sawblade2, Sawblade3}},
    };
    return table;
}

const std::vector<PowerupType>& AllPowerupsSorted()
{
    static const std::vector<PowerupType> sorted = SortPowerups();
    return sorted;
}

const PowerupTemplate& GetPowerupTemplate(PowerupType type)
{
    return Powerups().Get(type);
}

int PowerupSorter(PowerupType x, PowerupType y)
{
    const PowerupTemplate& first = GetPowerupTemplate(x);
    const PowerupTemplate& second = GetPowerupTemplate(y);
    // With only two categories, a difference means that exactly one of the two is unique, so
    // testing the first is enough.
    if (first.Category != second.Category)
        return first.IsUnique() ? -1 : 1;
    if (const int byName = CompareNames(first.Name, second.Name); byName != 0)
        return byName;
    // Levels of a chain share category and name, so they always get this far. Barrage1 comes
    // before Barrage2 only if the enum declares them in that order.
    return static_cast<int>(x) - static_cast<int>(y);
}

} // namespace Config::ConfigPowerups
