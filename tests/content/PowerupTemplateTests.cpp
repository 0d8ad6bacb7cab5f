/*
 * Checks the texts, level chains, sort order and requirements of powerups against the real
 * configuration. What the player holds is faked by a small class that implements the interface the
 * templates query, so most tests need no running game. The requirement test uses the profile
 * fixture, since a character condition cannot be answered from held powerups.
 */
#include "content/powerups/ConfigPowerups.h"
#include "support/ProfileTest.h"

#include <gmock/gmock.h>

namespace
{

using namespace GameLogic;
using enum PowerupType;
using Config::ConfigPowerups::GetPowerupTemplate;

// Counts duplicates: listing a type twice stands for two picks of the same powerup, which a plain
// set would reduce to one.
class Picks final : public IActivePowerups
{
public:
    Picks(std::initializer_list<PowerupType> picks = {}) : m_picks(picks) {}
    int CountActivePowerups(PowerupType type) const override { return static_cast<int>(m_picks.count(type)); }

private:
    std::multiset<PowerupType> m_picks;
};

// The flag adds the pick that is on offer. At 10% a pick, two held give 20% with the flag off and
// 30% with it on.
TEST(PowerupTemplate, ADescriptionShowsTheValueThatThePlayerHasOrIsAboutToGet)
{
    const PowerupTemplate& mobility = GetPowerupTemplate(AirMax);
    EXPECT_EQ(mobility.GetFormattedDescription(Picks{}, true), "+10% Run speed");
    EXPECT_EQ(mobility.GetFormattedDescription(Picks{AirMax, AirMax}, false), "+20% Run speed");
    EXPECT_EQ(mobility.GetFormattedDescription(Picks{AirMax, AirMax}, true), "+30% Run speed");

    // With nothing held and nothing on offer the base value is shown, not zero. A negative number
    // keeps its own sign, and the h tag turns into a colour tag.
    const PowerupTemplate curse{.Description = "<h>$ModifierInt$</h> luck", .ModifierBase = -5};
    EXPECT_EQ(curse.GetFormattedDescription(Picks{}, false), "<color=#0076FF>-5</color> luck");
}

TEST(PowerupTemplate, EveryLevelOfAChainKnowsTheWholeChain)
{
    for (const PowerupType level : {Barrage1, Barrage2, Barrage3})
    {
        const PowerupTemplate& barrage = GetPowerupTemplate(level);
        EXPECT_EQ(barrage.GetRootPowerup().Type, Barrage1);
        EXPECT_EQ(barrage.GetPeakPowerup(), Barrage3);
        EXPECT_EQ(barrage.GetStarCountMax(), 3);
        // Two of the three levels are held, so the answer is 2 whichever level is asked. The pick
        // from another chain does not count.
        EXPECT_EQ(barrage.GetStarCountCurrent(Picks{Barrage1, Barrage2, Sawblade1}), 2);
    }
    EXPECT_EQ(GetPowerupTemplate(CoinMagnets2).GetStarCountMax(), 5);
}

TEST(PowerupTemplate, RangeStandsAloneLikeEveryOtherBasicPowerup)
{
    const PowerupTemplate& range = GetPowerupTemplate(WeaponBarrel);
    EXPECT_TRUE(range.Requirements.empty());
    // Compares addresses: a powerup without requirements is its own root, not a copy of it. Its
    // stars come from repeated picks of the one type, not from levels.
    EXPECT_EQ(&range.GetRootPowerup(), &range);
    EXPECT_EQ(range.GetStarCountMax(), 5);
    EXPECT_EQ(range.GetStarCountCurrent(Picks{WeaponBarrel, WeaponBarrel}), 2);
}

TEST(PowerupTemplate, TheListShowsChainsFirstAndEachGroupByName)
{
    // The names sorted on are not the enumerators, which is why AirMax follows Gunslinger. Levels
    // of one chain stay together and in order. A powerup that is added or renamed in the
    // configuration needs its place in this list too.
    const std::vector expected{
        Barrage1,     Barrage2,     Barrage3,     Buckshot1,   Buckshot2,   Buckshot3,    Multishot1,
        Multishot2,   Multishot3,   DashPlus1,    DashPlus2,   DashPlus3,   CoinMagnets1, CoinMagnets2,
        CoinMagnets3, CoinMagnets4, CoinMagnets5, Ricochet1,   Ricochet2,   Ricochet3,    Sawblade1,
        Sawblade2,    Sawblade3,    Sharpshooter, Skillmancer, Resistance,  Quicksilver,  Bullseye,
        ExtraReach,   Gunslinger,   AirMax,       Bulletstorm, AttackBoost, WeaponBarrel, HealthBoost,
    };
    EXPECT_EQ(Config::ConfigPowerups::AllPowerupsSorted(), expected);
}

using PowerupRequirementTest = ProfileTest;

TEST_F(PowerupRequirementTest, EachKindAsksItsOwnQuestion)
{
    using namespace PowerupRequirements;
    const Picks run{AirMax, Barrage1};
    // One match is enough for HasAny, while HasAll needs the full list.
    for (const auto& passes : {Has(AirMax), HasNot(Bullseye), HasAny({Bullseye, AirMax}), HasAll({AirMax, Barrage1}),
                               HasCharacter("Hero001")})
        EXPECT_TRUE(passes->Test(run));
    // An empty HasAny fails because nothing in it can match, and the character id is compared with
    // regard to case.
    for (const auto& fails :
         {Has(Bullseye), HasNot(AirMax), HasAny({}), HasAll({AirMax, Bullseye}), HasCharacter("hero001")})
        EXPECT_FALSE(fails->Test(run));
}

} // namespace
