/*
 * Draws powerup offers against a fake run and checks their size, their mix and their limits. The
 * caller owns the cycle counter and passes it to each draw, which moves it on; the counter decides
 * whether an offer holds three basic slots or two unique powerups. The fake run answers how often
 * a type has been taken, which is what limits later offers.
 */
#include "content/powerups/ConfigPowerups.h"
#include "core/random/EngineRandom.h"
#include "menus/powerups/PowerupOffer.h"
#include "support/EngineTest.h"

#include <map>
#include <set>

namespace View
{
namespace
{

using Config::ConfigPowerups::GetPowerupTemplate;
using GameLogic::PowerupType;
using PowerupOffer::Powerups;
using PowerupOffers = EngineTest;

// Tests fill Held directly. A type that was never taken counts as 0, and asking does not add it to
// the map.
struct FakeRun final : GameLogic::IActivePowerups
{
    int CountActivePowerups(PowerupType type) const override { return Held.contains(type) ? Held.at(type) : 0; }

    std::map<PowerupType, int> Held;
};

int CountUnique(const Powerups& offer)
{
    return static_cast<int>(
        std::ranges::count_if(offer, [](auto type) { return GetPowerupTemplate(type).IsUnique(); }));
}

TEST_F(PowerupOffers, TheStartersComeInOrderAndUseUpAStepOfTheCycle)
{
    const FakeRun run;
    App::EngineRandom random;
    int cycle = 0;
    EXPECT_EQ(PowerupOffer::Draw(true, cycle, run, random), (Powerups{PowerupType::Barrage1, PowerupType::Sawblade1}));

    const Powerups second = PowerupOffer::Draw(false, cycle, run, random);
    EXPECT_EQ(second.size(), 2u);
    EXPECT_EQ(CountUnique(second), 2);
    EXPECT_EQ(PowerupOffer::Draw(false, cycle, run, random).size(), 3u);
    EXPECT_EQ(PowerupOffer::Draw(false, cycle, run, random).size(), 3u);
    // Four draws, the starters among them, bring the counter back to its beginning.
    EXPECT_EQ(cycle, 0);
}

TEST_F(PowerupOffers, AboutOneBasicSlotInFiftyIsUnique)
{
    const FakeRun run;
    App::EngineRandom random;
    int uniques = 0;
    for (int draw = 0; draw < 2000; ++draw)
    {
        // Starting at 0 each time keeps every draw on a basic step with three slots: 2000 draws
        // make 6000 slots, and one in fifty gives 120. Chance spreads that by about 11, so 40 is a
        // wide margin.
        int cycle = 0;
        uniques += CountUnique(PowerupOffer::Draw(false, cycle, run, random));
    }
    EXPECT_NEAR(uniques, 120, 40);
}

TEST_F(PowerupOffers, ALongRunIsOfferedOnlyWhatItMayTakeAndInTheEndHealth)
{
    FakeRun run;
    App::EngineRandom random;
    int cycle = 0;
    Powerups offer;
    for (int pick = 0; pick < 300; ++pick)
    {
        offer = PowerupOffer::Draw(pick == 0, cycle, run, random);
        // A set drops duplicates, so equal sizes mean that no type was offered twice.
        ASSERT_EQ(std::set(offer.begin(), offer.end()).size(), offer.size());
        for (const PowerupType type : offer)
        {
            const GameLogic::PowerupTemplate& powerup = GetPowerupTemplate(type);
            const GameLogic::PowerupTemplate* previous = powerup.GetPreviousLevel();
            EXPECT_TRUE(!previous || run.CountActivePowerups(previous->Type) > 0) << powerup.Name;
            // Health offered alone is exempt from its own limit, because it is what remains when
            // nothing else may be taken.
            EXPECT_TRUE(offer == Powerups{PowerupType::HealthBoost} ||
                        run.CountActivePowerups(type) < powerup.MaxPickups)
                << powerup.Name;
        }
        // The first of the offer is taken, so 300 picks use up whatever can be used up.
        ++run.Held[offer.front()];
    }
    EXPECT_EQ(offer, Powerups{PowerupType::HealthBoost});
}

} // namespace
} // namespace View
