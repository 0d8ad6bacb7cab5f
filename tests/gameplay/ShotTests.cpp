/*
 * Fires single shots, volleys and grenades at placed dummies and checks where they go and whom
 * they hurt. The helpers of ShotTest drive the hero by hand, or through his controller view when
 * he has to act for himself. Launched projectiles are read from m_shots and hits from m_hits or
 * DamageTo. Dummies stand at measured distances, so range, reach and cover decide the results.
 */
#include "gameplay/locomotion/PhysicsUtil.h"
#include "gameplay/locomotion/PlayerCharacterControllerView.h"
#include "support/CombatTest.h"

namespace GameLogic
{
namespace
{

using enum PowerupType;

class ShotTest : public CombatTest
{
protected:
    /// One shot, and nothing after it.
    void HeroShoots(Character* target)
    {
        // Cleared first, so that afterwards m_shots holds this volley alone. Callers read it
        // without a Step, because the shot leaves at once.
        m_shots.clear();
        Hero().SetTargetCharacter(target);
        Hero().StartAttacking();
        Hero().EndAttacking();
    }

    // The limit of 300 steps, or 12 s, makes a projectile that never ends fail the test instead of
    // hanging it.
    void LetShotsLand()
    {
        for (int steps = 0; steps < 300 && !Room().Projectiles.empty(); ++steps)
            Step();
        ASSERT_TRUE(Room().Projectiles.empty());
    }

    static View::PlayerCharacterControllerView& LetHeroAct()
    {
        auto& driver = Engine::CreateObject("Driver").AddComponent<View::PlayerCharacterControllerView>();
        driver.Initialize(Hero());
        return driver;
    }
};

TEST_F(ShotTest, ExtraBulletsFanOutAtHalfDamageAndDoNotHome)
{
    struct Case
    {
        std::initializer_list<PowerupType> Picks;
        // Degrees away from forward, in the order in which the bullets are launched.
        std::vector<float> Yaws;
    };
    // Buckshot adds pairs 20 degrees apart. Multishot spreads four bullets evenly over the rest,
    // starting 30 degrees beyond the outermost: alone from 30 to 330 in steps of 100, and with one
    // pair from 50 to 310 in steps of 260 / 3 = 86.7.
    const Case cases[] = {
        {{}, {0}},
        {{Buckshot1}, {0, 20, -20}},
        {{Buckshot1, Buckshot2, Buckshot3}, {0, 20, -20, 40, -40}},
        {{Multishot1}, {0, 30, 130, 230, 330}},
        {{Buckshot1, Multishot1}, {0, 20, -20, 50, 136.7f, 223.3f, 310}},
    };
    for (const Case& each : cases)
    {
        *Room().ActivePowerups = {};
        Pick(each.Picks);
        HeroShoots(nullptr);
        ASSERT_EQ(m_shots.size(), each.Yaws.size());
        for (std::size_t i = 0; i < m_shots.size(); ++i)
        {
            SCOPED_TRACE(each.Yaws[i]);
            EXPECT_LT(Distance(m_shots[i].Forward, Yawed(Axis::Forward, each.Yaws[i])), 0.002f);
            EXPECT_EQ(m_shots[i].Damage, i == 0 ? 100 : 50);
            EXPECT_EQ(m_shots[i].MagnetismStrength > 0.0f, i == 0);
        }
    }
}

TEST_F(ShotTest, ABulletEndsAtAWallOrJustPastTheWeaponsRange)
{
    const Character& distant = SpawnDummy({0.0f, 0.0f, 11.0f});
    HeroShoots(nullptr);
    LetShotsLand();
    EXPECT_TRUE(m_hits.empty());

    Pick({WeaponBarrel, WeaponBarrel, WeaponBarrel, WeaponBarrel, WeaponBarrel});
    HeroShoots(nullptr);
    LetShotsLand();
    EXPECT_EQ(DamageTo(distant), Amounts{100});

    // A block stands at (10, 10).
    Hero().GetTransform().SetPosition({10.0f, 0.0f, 6.0f});
    // Seven units away and chosen as the target, so only the block between them can stop the
    // bullet.
    Character& hidden = SpawnDummy({10.0f, 0.0f, 13.0f});
    HeroShoots(&hidden);
    LetShotsLand();
    EXPECT_EQ(DamageTo(hidden), Amounts{});
}

// Two picks give two bounces. From the second enemy the first is 3 away and the third 5, so the
// bullet must skip the one it has already hit. The damage runs 100, 50, 50 and is not halved again
// to 25.
TEST_F(ShotTest, ARicochetGoesOnToFreshEnemiesInReachAndIsHalvedOnce)
{
    Pick({Ricochet1, Ricochet2});
    Character& first = SpawnDummy({0.0f, 0.0f, 5.0f});
    const Character& second = SpawnDummy({3.0f, 0.0f, 5.0f});
    // Further from the second than the first is, and a fourth whom no bounce is left for.
    const Character& third = SpawnDummy({3.0f, 0.0f, 0.0f});
    SpawnDummy({3.0f, 0.0f, -3.0f});

    HeroShoots(&first);
    LetShotsLand();
    EXPECT_EQ(DamageTo(first), Amounts{100});
    EXPECT_EQ(DamageTo(second), Amounts{50});
    EXPECT_EQ(DamageTo(third), Amounts{50});
    EXPECT_EQ(m_hits.size(), 3u);
}

TEST_F(ShotTest, ARicochetWithNowhereToGoDoesNotHitTheSameEnemyAgain)
{
    Pick({Ricochet1, Ricochet2, Ricochet3});
    Character& lone = SpawnDummy({0.0f, 0.0f, 4.0f});
    // Eight units off is beyond the reach of a bounce, so three bounces are left with no one but
    // the enemy already hit.
    SpawnDummy({8.0f, 0.0f, 4.0f});
    HeroShoots(&lone);
    LetShotsLand();
    EXPECT_EQ(DamageTo(lone), Amounts{100});
    EXPECT_EQ(m_hits.size(), 1u);
}

// The grenade lands at z = 8 with a radius of 2. Left and right are 1.5 away and the elite 1,
// while the others are 4 and 6 away. Knockback points outwards from the landing, and the elite
// does not take it.
TEST_F(ShotTest, AGrenadeFliesOverEveryoneAndBlastsTheEnemiesRoundItsLanding)
{
    const Character& underArc = SpawnDummy({0.0f, 0.0f, 2.0f});
    const Character& left = SpawnDummy({-1.5f, 0.0f, 8.0f});
    const Character& right = SpawnDummy({1.5f, 0.0f, 8.0f});
    const Character& elite = SpawnDummy({0.0f, 0.0f, 9.0f}, CharacterId::Elite001Bot);
    const Character& outside = SpawnDummy({4.0f, 0.0f, 8.0f});
    ProjectileLaunch launch{.Type = ProjectileType::Grenade,
                            .Owner = &Hero(),
                            .Position = Axis::Up,
                            .Speed = 12.0f,
                            .AreaDamageRadius = 2.0f,
                            .KnockbackForce = 5.0f,
                            .Damage = 70};
    launch.ArcToward({0.0f, 0.0f, 8.0f}, 16.0f, {0.0f, 1.0f});
    Room().SpawnProjectile(launch);
    LetShotsLand();

    for (const Character* caught : {&left, &right, &elite})
        EXPECT_EQ(DamageTo(*caught), Amounts{70});
    for (const Character* spared : {&underArc, &outside})
        EXPECT_EQ(DamageTo(*spared), Amounts{});
    EXPECT_LT(left.Controller->KnockbackForce.x, -3.0f);
    EXPECT_GT(right.Controller->KnockbackForce.x, 3.0f);
    EXPECT_FALSE(elite.HasKnockbackForce());
}

TEST_F(ShotTest, AnEnemyEmptiesHisClipInEvenFans)
{
    Character& elite = SpawnDummy({0.0f, 0.0f, -11.0f}, CharacterId::Elite001Bot);
    elite.SetTargetCharacter(&Hero());
    elite.StartAttacking();
    // Sixteen steps are 0.64 s, just short of the swing.
    Step(16);
    EXPECT_TRUE(m_shots.empty()) << "the swing takes 0.66 s";
    Step(60);
    EXPECT_FALSE(elite.IsAttacking());

    ASSERT_EQ(m_shots.size(), 8u);
    // Two fans of four bullets at 24, 8, -8 and -24 degrees. An even fan has no bullet on the
    // centre line.
    for (int i = 0; i < 8; ++i)
        EXPECT_LT(Distance(m_shots[i].Forward, Yawed(Axis::Forward, 24.0f - 16.0f * (i % 4))), 0.01f) << i;
}

TEST_F(ShotTest, TheHeroFiresOfHisOwnAccordAndFasterWhenOverclocked)
{
    const auto shotsInTenSeconds = [&]
    {
        m_shots.clear();
        for (int step = 0; step < 250; ++step)
        {
            // Against the recoil.
            Hero().GetTransform().SetPosition({});
            Step();
        }
        return static_cast<double>(m_shots.size());
    };
    SpawnDummy({0.0f, 0.0f, -5.0f}, CharacterId::Elite001Bot);
    LetHeroAct();

    // 0.48 s apart, then 0.3 s; each rounded up to whole steps.
    EXPECT_NEAR(shotsInTenSeconds(), 20, 1);
    Pick({Bulletstorm, Bulletstorm, Bulletstorm, Bulletstorm});
    EXPECT_NEAR(shotsInTenSeconds(), 31, 1);
}

TEST_F(ShotTest, TheHeroPicksTheGreatestThreatThatHeCanSeeAndReach)
{
    // He only chooses here and does not shoot, so the dummies stay as they were placed.
    Hero().PreventAttacking = true;
    Hero().GetTransform().SetPosition({10.0f, 0.0f, 6.5f});
    View::PlayerCharacterControllerView& driver = LetHeroAct();
    const auto choice = [&]
    {
        driver.TickTargeting(0.0f, true);
        return Hero().TargetCharacter;
    };

    // About 16 units away, he is chosen only while there is nobody else. The minion replaces him
    // by being in reach, and the last elite beats the minion although he stands farther off, 5.5
    // units against 3.
    const Character& outOfRange = SpawnDummy({-5.0f, 0.0f, 0.0f}, CharacterId::Elite001Bot);
    EXPECT_EQ(choice(), &outOfRange);
    const Character& minion = SpawnDummy({7.0f, 0.0f, 6.5f});
    SpawnDummy({10.0f, 0.0f, 13.0f}, CharacterId::Boss001Nexus);
    EXPECT_EQ(choice(), &minion) << "the boss is behind a block";
    const Character& elite = SpawnDummy({10.0f, 0.0f, 1.0f}, CharacterId::Elite001Bot);
    EXPECT_EQ(choice(), &elite);
}

} // namespace
} // namespace GameLogic
