/*
 * Checks the arithmetic of damage, healing and coins with exact numbers. The tests pick powerups,
 * deal damage directly or let enemies die, and compare the recorded amounts, hit points and drops.
 * Random rolls are scripted where the outcome depends on them. Time matters for immunity and for
 * collecting, and one Step is 0.04 s.
 */
#include "support/CombatTest.h"
#include "support/ScriptedRandom.h"

namespace GameLogic
{
namespace
{

using enum PowerupType;
using DamageTest = CombatTest;

TEST_F(DamageTest, PowerupsAddUpAndEachRaisesOnlyItsOwnKindOfDamage)
{
    struct Case
    {
        std::initializer_list<PowerupType> Picks;
        int PickupsThisRound;
        std::int64_t Weapon;
        std::int64_t Skill;
    };
    // Bonuses are added, not multiplied: two boosts of 10 give 120, not 121. One coin magnet adds
    // 1 per pickup up to 50, and both add 2 per pickup up to 100, so the last row is 100 + 100 +
    // 15 = 215.
    const Case cases[] = {
        {{}, 80, 100, 100},
        {{AttackBoost, AttackBoost}, 0, 120, 120},
        {{AttackBoost, Gunslinger}, 0, 125, 110},
        {{AttackBoost, Skillmancer}, 0, 110, 125},
        {{CoinMagnets1}, 30, 130, 100},
        {{CoinMagnets1}, 80, 150, 100},
        {{CoinMagnets1, CoinMagnets2}, 30, 160, 100},
        {{CoinMagnets1, CoinMagnets2, Gunslinger}, 80, 215, 100},
    };
    const Character& enemy = SpawnDummy({0.0f, 0.0f, 5.0f});
    for (const Case& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        *Room().ActivePowerups = {};
        Pick(each.Picks);
        Room().CollectiblesActivatedDuringThisRound = each.PickupsThisRound;
        EXPECT_EQ(Hero().GetWeaponDamage(), each.Weapon);
        EXPECT_EQ(Hero().GetSkillDamage(SkillType::Barrage, false), each.Skill);
        EXPECT_EQ(enemy.GetWeaponDamage(), 6) << "the hero's powerups are his alone";
    }
}

TEST_F(DamageTest, EnemiesGrowWithTheRound)
{
    // A bot has 240 hit points and 30 attack before the round's percentages.
    for (const auto& [round, hp, damage] : {std::tuple(1, 144, 6), {4, 240, 30}, {7, 456, 43}})
    {
        // The index counts from zero. It is set before the spawn, so the new enemy gets this
        // round's values: round 1 gives 60% of 240 = 144 hit points and 20% of 30 = 6 damage.
        Room().RoundIdx = round - 1;
        const Character& enemy = SpawnEnemy({0.0f, 0.0f, 5.0f});
        EXPECT_EQ(enemy.CurrentHp, hp) << round;
        EXPECT_EQ(enemy.GetWeaponDamage(), damage) << round;
    }
}

TEST_F(DamageTest, ARollBelowTheDealersChanceIsACriticalHit)
{
    Character& enemy = SpawnDummy({0.0f, 0.0f, 5.0f});
    // The chance starts at 5, so 4 is critical and 5 is not. The two powerups raise it to 10 and
    // the critical factor from 2 to 2.2, so 9 gives 110 and 10 gives 50. The last hit has no
    // dealer and stays plain.
    ScriptedRandom rolls{4, 5, 9, 10};
    Room().Random = &rolls;
    const auto hitTwice = [&]
    {
        enemy.DealDamage(50, {.SourceCharacter = &Hero()});
        enemy.DealDamage(50, {.SourceCharacter = &Hero()});
    };

    hitTwice();
    Pick({Sharpshooter, Bullseye});
    hitTwice();
    enemy.DealDamage(50, {});
    EXPECT_EQ(DamageTo(enemy), (Amounts{100, 50, 110, 50, 50}));
}

// Two picks take off 10%, and fractions go against the hero: 19 becomes 17.1 and then 18. Even 0
// costs one point. The sum is 115, which leaves 250 - 115 = 135.
TEST_F(DamageTest, ArmourTakesItsShareButNeverTheLastPoint)
{
    Pick({Resistance, Resistance});
    for (const std::int64_t amount : {100, 19, 5, 1, 0})
    {
        Hero().DamageImmunityTimer.End();
        Hero().DealDamage(amount, {});
    }
    EXPECT_EQ(DamageTo(Hero()), (Amounts{90, 18, 5, 1, 1}));
    EXPECT_EQ(Hero().CurrentHp, 135);
}

// Twelve steps are 0.48 s, still inside the shield, and one more makes 0.52 s. Had the blocked hit
// restarted the shield, the third would be blocked too.
TEST_F(DamageTest, AHitShieldsTheHeroForHalfASecondWhichFurtherHitsDoNotProlong)
{
    Hero().DealDamage(10, {});
    Step(12);
    Hero().DealDamage(10, {});
    Step();
    Hero().DealDamage(10, {});
    EXPECT_EQ(DamageTo(Hero()), (Amounts{10, 0, 10}));
}

TEST_F(DamageTest, VitalityAndOrbsHealByTheRaisedMaximumAndNeverPastIt)
{
    Hero().CurrentHp = 100;
    // The maximum rises from 250 to 300 and 20% of the new one is healed: 100 + 60 = 160. An orb
    // gives 25%, or 75, and the second stops at 300.
    Pick({HealthBoost});
    EXPECT_EQ(Hero().GetMaxHp(), 300);
    EXPECT_EQ(Hero().CurrentHp, 160);

    for (const int expected : {235, 300})
    {
        Room().SpawnCollectible(CollectibleType::HealthOrb, {}, {}, Axis::Forward, 0.0f);
        Step(13);
        EXPECT_EQ(Hero().CurrentHp, expected);
    }
}

TEST_F(DamageTest, AMinionScattersHisCoinsAwayFromTheHeroWhoMustFetchThem)
{
    Room().Random = App::Binder::EngineRandom.Get();
    const Vector3 place(0.0f, 0.0f, 8.0f);
    Character& minion = SpawnDummy(place);
    minion.CoinDrops = 12;
    minion.DealDamage(10, {});
    EXPECT_TRUE(Room().Collectibles.empty());

    Kill(minion);
    // A second kill of the same minion must not drop the coins again.
    Kill(minion);
    ASSERT_EQ(Room().Collectibles.size(), 12u);
    float delay = 0.0f;
    for (const Collectible* coin : Room().Collectibles)
    {
        EXPECT_GE(coin->Pos.z, place.z);
        EXPECT_NEAR(Distance(coin->Pos, place), 1.5f, 0.501f);
        // Stores this coin's delay and compares it with the previous one, so the delays must
        // strictly rise.
        EXPECT_LT(std::exchange(delay, coin->SpawnDelay), coin->SpawnDelay);
    }

    Step(25);
    EXPECT_EQ(Room().CoinDrops, 0);
    Hero().GetTransform().SetPosition(place);
    Step();
    EXPECT_EQ(Room().CoinDrops, 12);
    EXPECT_TRUE(Room().Collectibles.empty());
}

TEST_F(DamageTest, AnEliteShedsACoinAtEachThresholdButOnlyOneAHit)
{
    Character& elite = Room().SpawnCharacter(CharacterId::Elite001Bot, Config::ConfigGameplay::EnemyTeam,
                                             {0.0f, 0.0f, 8.0f}, {}, nullptr, false, 10);
    const std::int64_t tenth = elite.GetMaxHp() / 10;
    // The third hit crosses four tenths at once but sheds one coin. The last hit crosses none and
    // still sheds one that is owed.
    for (const auto& [damage, coins] : {std::pair<std::int64_t, int>(tenth - 1, 0), {1, 1}, {4 * tenth, 2}, {1, 3}})
    {
        elite.DealDamage(damage, {});
        EXPECT_EQ(Room().CountAliveCollectibles(CollectibleType::Coin), coins) << damage;
    }
}

} // namespace
} // namespace GameLogic
