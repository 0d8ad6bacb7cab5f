/*
 * Decides which powerups a player is offered. Draw takes the category from a repeating cycle,
 * builds a shuffled table of what the run may still take for both categories, and fills the offer
 * from the front of those tables.
 */
#include "menus/powerups/PowerupOffer.h"

#include "content/powerups/ConfigPowerups.h"
#include "core/math/MathUtil.h"
#include "core/random/Picks.h"

namespace View::PowerupOffer
{
namespace
{

using namespace Config::ConfigPowerups;
using GameLogic::PowerupCategory;
using GameLogic::PowerupType;

constexpr int BasicChoiceSize = 3;
constexpr int UniqueChoiceSize = 2;

bool CanBeTaken(PowerupType type, const GameLogic::IActivePowerups& run)
{
    const GameLogic::PowerupTemplate& powerup = GetPowerupTemplate(type);
    // A MaxPickups of zero or less means no limit. With a limit of 3, a powerup held twice passes
    // and one held three times does not.
    return (powerup.MaxPickups <= 0 || run.CountActivePowerups(type) < powerup.MaxPickups) &&
           std::ranges::all_of(powerup.Requirements, [&](const auto& requirement) { return requirement->Test(run); });
}

void Take(int count, const Powerups& table, Powerups& offer)
{
    std::ranges::copy(table | std::views::take(count), std::back_inserter(offer));
}

int RollUniqueSlots(App::IRandom& random)
{
    int slots = 0;
    // Each slot is rolled separately, so the result runs from 0 to 3.
    for (int slot = 0; slot < BasicChoiceSize; ++slot)
        slots += App::MathUtil::Proc0100(UniqueDropChance, random) ? 1 : 0;
    return slots;
}

} // namespace

Powerups ConstructDropTable(PowerupCategory category, const GameLogic::IActivePowerups& run, App::IRandom& random)
{
    Powerups table;
    for (const PowerupType type : DropTablesByCategory().Get(category))
    {
        // A type listed twice enters the table once, so repeats do not raise its chance.
        if (std::ranges::find(table, type) == table.end() && CanBeTaken(type, run))
            table.push_back(type);
    }
    App::LangUtil::Shuffle(table, random);
    return table;
}

Powerups Draw(bool isStarter, int& dropCycleIdx, const GameLogic::IActivePowerups& run, App::IRandom& random)
{
    const PowerupCategory category = DropCycle.at(dropCycleIdx);
    // The index moves on for starter offers too, and wraps: in a cycle of 4, 3 is followed by 0.
    dropCycleIdx = (dropCycleIdx + 1) % static_cast<int>(DropCycle.size());
    const Powerups basics = ConstructDropTable(PowerupCategory::Basic, run, random);
    const Powerups uniques = ConstructDropTable(PowerupCategory::Unique, run, random);

    Powerups offer;
    if (isStarter)
    {
        offer.assign(StarterDropTable.begin(), StarterDropTable.end());
    }
    else if (category == PowerupCategory::Unique)
    {
        Take(UniqueChoiceSize, uniques, offer);
    }
    else
    {
        const int uniqueSlots = RollUniqueSlots(random);
        // One unique slot gives two basics and one unique; a table that is too short leaves the
        // offer smaller.
        Take(BasicChoiceSize - uniqueSlots, basics, offer);
        Take(uniqueSlots, uniques, offer);
    }
    // The fallback keeps the offer from ever being empty.
    return offer.empty() ? Powerups{PowerupType::HealthBoost} : offer;
}

} // namespace View::PowerupOffer
