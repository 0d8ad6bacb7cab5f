/*
 * Runs hero and enemy skills one simulation step at a time and checks what they cost, how far they
 * carry and whom they hurt. Use starts a skill and steps the room until it ends, so a test reads
 * its result at a known moment. The lists m_hits, m_shots and m_steps, and DamageTo, come from the
 * base fixture and show what happened on the way. Step counts stand for time, so the tests add up
 * steps to land just before or after a limit.
 */
#include "support/CombatTest.h"

namespace GameLogic
{
namespace
{

using enum PowerupType;
using enum SkillStep;

class SkillTest : public CombatTest
{
protected:
    /// Starts a skill and waits for its end. Gives the steps that it took: 0 when it was refused.
    int Use(Character& user, SkillType skill, const Vector3& direction = {})
    {
        // The answer is dropped on purpose: a refused skill is not executing, so the loop never
        // runs and 0 comes back. The cap of 500 keeps a skill that never ends from hanging the
        // test.
        user.TryStartSkill(skill, direction);
        int steps = 0;
        for (; user.IsExecutingSkill(skill) && steps < 500; ++steps)
            Step();
        return steps;
    }

    // Steps until the skill holds at least that many charges and gives the time in seconds, 0 when
    // it has them already. Each call goes on from where the last one stopped, so two calls in a
    // row measure two separate waits.
    float SecondsUntilCharges(SkillType skill, int charges)
    {
        int steps = 0;
        for (; Hero().GetSkillInstance(skill).ChargesRemaining < charges && steps < 500; ++steps)
            Step();
        return static_cast<float>(steps) * Engine::Time::FixedDelta();
    }
};

TEST_F(SkillTest, ChargesAreSpentAtWillAndComeBackOneByOne)
{
    Pick({DashPlus1, DashPlus2});
    EXPECT_GT(Use(Hero(), SkillType::Dash), 0);
    EXPECT_GT(Use(Hero(), SkillType::Dash), 0);
    EXPECT_EQ(Use(Hero(), SkillType::Dash), 0);

    // The time spent dashing does not count, and a powerup shortens only the waits that begin after it.
    Pick({Quicksilver, Quicksilver});
    // This wait began before the pick and keeps its 6 s. The next one begins after it and is a
    // fifth shorter, 4.8 s.
    EXPECT_NEAR(SecondsUntilCharges(SkillType::Dash, 1), 6.0f, 0.05f);
    EXPECT_NEAR(SecondsUntilCharges(SkillType::Dash, 2), 4.8f, 0.05f);
    // Longer than a whole wait, so a charge beyond the second would show.
    Step(200);
    EXPECT_EQ(Hero().GetSkillInstance(SkillType::Dash).ChargesRemaining, 2);
}

TEST_F(SkillTest, ADashPassesThroughEnemiesButNotThroughBlocks)
{
    SpawnDummy({0.0f, 0.0f, 2.0f});
    Pick({ExtraReach, ExtraReach});
    Use(Hero(), SkillType::Dash);
    EXPECT_NEAR(Hero().Position().z, 5.2f, 0.01f);
    EXPECT_EQ(Character::Of(Hero().Controller->MotionCapsule), &Hero()) << "he is solid again";
    EXPECT_TRUE(m_hits.empty());

    // The block at (10, 10) begins at x = 9.
    Hero().ResetSkills();
    // Unhindered, the same 5.2 units would carry him to x = 11.2. The block stops him half a unit
    // before its edge.
    Hero().GetTransform().SetPosition({6.0f, 0.0f, 10.0f});
    Use(Hero(), SkillType::Dash, Axis::Right);
    EXPECT_NEAR(Hero().Position().x, 8.5f, 0.1f);
}

TEST_F(SkillTest, AnUpgradedDashShieldsTheHeroAndEndsInOneBlast)
{
    Pick({DashPlus1});
    const Character& close = SpawnDummy({0.0f, 0.0f, 9.0f});
    const Character& beyond = SpawnDummy({6.0f, 0.0f, 4.0f});
    const int steps = Use(Hero(), SkillType::Dash);
    EXPECT_GT(close.Controller->KnockbackForce.z, 10.0f);

    // The shield lasts 1.13 s.
    Step(28 - steps);
    Hero().DealDamage(10, {});
    Step();
    Hero().DealDamage(10, {});
    EXPECT_EQ(DamageTo(Hero()), (Amounts{0, 10}));
    EXPECT_EQ(DamageTo(close), Amounts{100});
    EXPECT_EQ(DamageTo(beyond), Amounts{});
}

TEST_F(SkillTest, ABarrageSharesItsGrenadesAmongTheEnemiesInRange)
{
    Pick({Barrage1, Barrage2, Barrage3});
    // Braces evaluate from left to right, so the enemy at 8 is spawned first and stands at index
    // 0. The one spawned next, at 18, is out of range and must draw no grenade.
    const std::array targets{&SpawnDummy({0.0f, 0.0f, 8.0f}), &SpawnDummy({0.0f, 0.0f, -15.0f})};
    SpawnDummy({18.0f, 0.0f, 0.0f});

    EXPECT_EQ(Use(Hero(), SkillType::Barrage), 10) << "four groups, on every third step";
    EXPECT_EQ(m_steps, (std::vector{Start, Midpoint, Midpoint, Midpoint, Midpoint, End}));
    ASSERT_EQ(m_shots.size(), 12u);
    for (std::size_t i = 0; i < m_shots.size(); ++i)
        EXPECT_EQ(m_shots[i].TargetCharacter, targets[i % 2]) << i;

    Step(50);
    // Round brackets matter here: Amounts(6, 100) is six hits of 100, while braces would make a
    // list of the two numbers.
    for (const Character* target : targets)
        EXPECT_EQ(DamageTo(*target), Amounts(6, 100));
}

TEST_F(SkillTest, ASawbladeCutsHardestFirstAndComesBack)
{
    Pick({Sawblade1});
    Character& target = SpawnDummy({0.0f, 0.0f, 8.0f});
    Hero().SetTargetCharacter(&target);

    EXPECT_NEAR(Use(Hero(), SkillType::Sawblade), 39, 1) << "half a second each out, there and back";
    EXPECT_TRUE(Room().AreaEffects.empty());
    const Amounts cuts = DamageTo(target);
    // Must stop the test on a short list, since front() and begin() + 1 below need at least one
    // cut.
    ASSERT_GE(cuts.size(), 5u);
    EXPECT_EQ(cuts.front(), 70);
    EXPECT_EQ(Amounts(cuts.begin() + 1, cuts.end()), Amounts(cuts.size() - 1, 30));
}

TEST_F(SkillTest, ASawbladeWhoseTargetDiesBouncesOnOnce)
{
    Pick({Sawblade1});
    Character& first = SpawnDummy({0.0f, 0.0f, 6.0f});
    Character& second = SpawnDummy({6.0f, 0.0f, 4.0f});
    const Character& third = SpawnDummy({7.0f, 0.0f, -3.0f});
    // One hit point each, so the first cut kills and the blade has to choose again. It goes on
    // from the first to the second, but the death of the second does not send it to the third.
    first.CurrentHp = second.CurrentHp = 1;
    Hero().SetTargetCharacter(&first);

    Use(Hero(), SkillType::Sawblade);
    EXPECT_TRUE(first.IsDead());
    EXPECT_TRUE(second.IsDead());
    EXPECT_EQ(DamageTo(third), Amounts{});
}

TEST_F(SkillTest, AChargerWindsUpThenRunsThroughWhereTheHeroWasAndHitsOnce)
{
    for (const bool dodges : {false, true})
    {
        m_hits.clear();
        Hero().GetTransform().SetPosition({});
        // Immunity left over from before would keep the blow from costing him 8.
        Hero().DamageImmunityTimer.End();
        Character& charger = SpawnDummy({0.0f, 0.0f, -5.0f}, CharacterId::MeleeBot001);
        charger.SetTargetCharacter(&Hero());
        charger.TryStartSkill(SkillType::DashAttack);

        // After 24 steps it is still winding up, yet its aim is set: stepping aside now no longer
        // turns the run.
        Step(24);
        EXPECT_FLOAT_EQ(charger.Position().z, -5.0f);
        if (dodges)
            Hero().GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
        // The skill is running already, so this call serves to wait for its end.
        Use(charger, SkillType::DashAttack);
        EXPECT_GT(charger.Position().z, 1.0f);
        EXPECT_EQ(DamageTo(Hero()), dodges ? Amounts{} : Amounts{8});
        Room().DestroyCharacter(charger, true);
    }
}

} // namespace
} // namespace GameLogic
