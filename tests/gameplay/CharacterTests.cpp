/*
 * Plays out situations in a room to check how characters are reused, reload, chase, shoot and find
 * their way. The tests spawn enemies around the hero, set fields directly to reach a rare state,
 * and advance the game with Step until the effect can be read. Dead or destroyed characters are
 * handed out again by later spawns, so an address alone does not identify an enemy.
 */
#include "content/characters/ConfigEnemies.h"
#include "gameplay/locomotion/BotCharacterController.h"
#include "gameplay/locomotion/PhysicsUtil.h"
#include "support/RoomTest.h"

namespace GameLogic
{
namespace
{

using CharacterTest = RoomTest;

TEST_F(CharacterTest, AReusedEnemyStartsAtRestAndIsNotMistakenForHisPredecessor)
{
    Character& first = SpawnEnemy({5.0f, 0.0f, 0.0f});
    const CharacterRef firstLife(&first);
    Kill(first);
    Step();
    ASSERT_EQ(firstLife.Get(), nullptr);
    // Dirties the character after he has been given back, so only the next spawn can clear these
    // forces. The reference must also stay empty although the new enemy has the same address.
    first.Controller->KnockbackForce = first.Controller->ExternalForce =
        first.Controller->VelocityXz = {30.0f, 0.0f, 0.0f};

    const Character& second = SpawnEnemy({-5.0f, 0.0f, 0.0f});
    ASSERT_EQ(&second, &first);
    EXPECT_EQ(firstLife.Get(), nullptr);
    EXPECT_FALSE(second.HasKnockbackForce() || second.HasExternalForce() || second.IsMoving());
}

// The target vanishes after the skill has started, and the next spawn reuses his object on the
// opposite side, at z = -6. Grenades that followed the old pointer would land there instead of at
// z = 6.
TEST_F(CharacterTest, GrenadesMeantForAnEnemyWhoIsGoneLandWhereHeStood)
{
    const Vector3 place(0.0f, 0.0f, 6.0f);
    Room().ActivatePowerup(PowerupType::Barrage1, true);
    Character& target = SpawnEnemy(place);
    Hero().TryStartSkill(SkillType::Barrage);
    Room().DestroyCharacter(target, true);
    // Removes grenades already in flight, so the listener added below sees only those launched
    // after the target was gone.
    Room().RequestDestroyProjectiles(ActiveGameplay::AllTeams);
    ASSERT_EQ(&SpawnEnemy({0.0f, 0.0f, -6.0f}), &target);

    std::vector<Vector3> landings;
    Binder::EventBus->OnProjectileSpawned.Add(this,
                                              [&](const Projectile& shot)
                                              {
                                                  if (shot.DamageContext.Skill != SkillType::Barrage)
                                                      return;
                                                  EXPECT_EQ(shot.TargetCharacter, nullptr);
                                                  landings.push_back(shot.TargetWorldPt);
                                              });
    while (Hero().IsExecutingSkill())
        Step();
    ASSERT_FALSE(landings.empty());
    for (const Vector3& landing : landings)
        EXPECT_LT(Distance(landing, place), 0.5f);
}

TEST_F(CharacterTest, EachWeaponReloadsToItsOwnClipSize)
{
    Character& boss = SpawnEnemy({10.0f, 0.0f, 0.0f}, CharacterId::Boss003Gripper);
    boss.EquipWeapon(0, false, false);
    // The sizes have to differ, or a reload of weapon 1 that used the clip size of the equipped
    // weapon 0 would pass unnoticed.
    ASSERT_LT(boss.GetClipSize(0), boss.GetClipSize(1));

    boss.ConsumeAmmo(1);
    EXPECT_EQ(boss.GetAmmoCount(1), boss.GetClipSize(1) - 1);
    boss.StartReloading(1);
    boss.TickReloading(1000.0f);
    EXPECT_EQ(boss.GetAmmoCount(1), boss.GetClipSize(1));
    EXPECT_EQ(boss.GetAmmoCount(0), boss.GetClipSize(0));
}

TEST_F(CharacterTest, EveryKindOfEnemyComesForTheHeroAndHurtsHim)
{

    for (const CharacterTemplate& kind : Config::ConfigEnemies::Enemies())
    {
        // Restored for each kind, so one hit is enough to notice and none ends the hero. The step
        // limit below turns an enemy who never arrives into a failure instead of an endless loop.
        Hero().CurrentHp = 1'000'000;
        Hero().GetTransform().SetPosition({1.0f, 0.0f, 1.0f});
        Character& enemy = SpawnEnemy({-15.0f, 0.0f, 14.0f}, kind.Id.c_str());
        for (int steps = 0; steps < 3000 && Hero().CurrentHp == 1'000'000; ++steps)
            Step();
        EXPECT_LT(Hero().CurrentHp, 1'000'000) << kind.Id;
        Room().DestroyCharacter(enemy, true);
        Room().RequestDestroyProjectiles(ActiveGameplay::AllTeams);
        Step(50);
    }
}

TEST_F(CharacterTest, NoMixOfExtraShotsSendsOneNowhere)
{
    int shots = 0;
    Binder::EventBus->OnProjectileSpawned.Add(this,
                                              [&](const Projectile& shot)
                                              {
                                                  // Only the hero's shots are counted, but the
                                                  // direction of any shot must have length 1. A zero
                                                  // or undefined direction fails here.
                                                  shots += shot.Owner->IsMainHero;
                                                  EXPECT_NEAR(Length(shot.Forward), 1.0f, 1e-3f);
                                              });
    Character& target = SpawnEnemy({0.0f, 0.0f, 5.0f});
    for (const int sideShots : {1, 2, 3})
    {
        target.CurrentHp = 1'000'000;
        Hero().ResetAmmo();
        Hero().SetTargetCharacter(&target);
        Hero().StartAttacking();
        // Reset after StartAttacking, so that a shot fired by it is not counted. Setting the phase
        // and shot counts by hand then gives a known volley, such as 1 + 3 = 4 shots.
        shots = 0;
        Hero().ShotFrontProjectileCount = 1;
        Hero().ShotSideProjectileCount = sideShots;
        Hero().ShotProjectilesRemaining = Hero().ShotProjectileTotalCount = 1 + sideShots;
        Hero().CurrentAttackPhase = AttackPhase::ShotExecute;
        Hero().AttackPhaseTimer = {};
        while (Hero().CurrentAttackPhase == AttackPhase::ShotExecute)
            Hero().TickAttacking();
        Hero().EndAttacking();
        EXPECT_EQ(shots, 1 + sideShots);
    }
}

TEST_F(CharacterTest, AFlankerKeepsToHisPathUntilTheHeroHasLeftItsEnd)
{
    // No shipped enemy flanks.
    Character& enemy = SpawnEnemy({-15.0f, 0.0f, -15.0f});
    // Both templates are copied, so the change reaches this enemy alone. OnSpawn is called again
    // below to make him start over with the new pattern.
    AiTemplate mind = *enemy.Template->AiTemplate;
    mind.MovementPattern.value() = {.Type = MovementPatternType::Flank};
    CharacterTemplate flanker = *enemy.Template;
    flanker.AiTemplate = &mind;
    enemy.Template = &flanker;
    enemy.PreventAttacking = true;
    enemy.OnSpawn(false, enemy.Team, enemy.Position(), {}, 0);
    const auto& legs = static_cast<BotCharacterController&>(*enemy.Controller);

    Hero().GetTransform().SetPosition({15.0f, 0.0f, 15.0f});
    for (int steps = 0; steps < 100 && !(legs.HasValidPath() && legs.Path->Points.back().x > 5.0f); ++steps)
        Step();
    ASSERT_TRUE(legs.HasValidPath());
    const Vector3 goal = legs.Path->Points.back();
    Step(25);
    EXPECT_EQ(legs.Path->Points.back(), goal);

    Hero().GetTransform().SetPosition({-15.0f, 0.0f, 15.0f});
    Step(25);
    EXPECT_LT(legs.Path->Points.back().x, 0.0f);
    // The enemy points at templates that live on this test's stack, so he has to go before they
    // do.
    Room().DestroyCharacter(enemy, true);
}

// The squared length of such a segment is zero, so a projection that divided by it would give no
// usable point.
TEST(PhysicsUtil, TheClosestPointOfASegmentWithNoLengthIsItsStart)
{
    const Vector3 start(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(PhysicsUtil::ClosestPointOnLine({9.0f, 9.0f, 9.0f}, start, start), start);
}

} // namespace
} // namespace GameLogic
