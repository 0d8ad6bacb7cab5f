/*
 * Runs the simulation together with its views and checks what the player would see. The mirror
 * makes a view for each character, shot, blade and collectible and reports to the HUD, which is
 * replaced here by a recorder. Tests change the simulation, let frames run, and then look at
 * transforms, materials, active effects or the recorder's lists. Views are pooled and used again,
 * so several tests check that nothing of one use is left for the next.
 */
#include "engine/render/Camera.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/resources/Material.h"
#include "gameplay/layer/GameplaySystem.h"
#include "presentation/camera/CameraShake.h"
#include "support/GameplayViewTest.h"

#include <gmock/gmock.h>

namespace
{

using namespace GameLogic;
using namespace View;
using namespace testing;

/// Notes what the player would see of the HUD.
class RecordingUi final : public IGameplayUi
{
public:
    std::set<const Character*> StatusIndicators;
    // Holds views of characters and of collectibles alike, through their common base. As with the
    // indicators, reserving adds and releasing removes, so an empty set means that each one was
    // given back.
    std::set<const Component*> Markers;
    std::vector<CombatTextRequest> Texts;
    // One entry for each request, true when it was for the starter choice.
    std::vector<bool> CeremoniesAskedFor;
    int DamageFlashes = 0;

    void ReserveStatusIndicator(Character& character) override { StatusIndicators.insert(&character); }
    void ReleaseStatusIndicator(Character& character) override { StatusIndicators.erase(&character); }
    void RefreshHp(Character&, bool) override {}
    void RefreshAmmo(Character&) override {}
    void RefreshVisibility(Character&) override {}
    void ReserveCharacterMarker(CharacterView& view) override { Markers.insert(&view); }
    void ReserveCollectibleMarker(CollectibleView& view) override { Markers.insert(&view); }
    void ReleaseCharacterMarker(CharacterView& view) override { Markers.erase(&view); }
    void ReleaseCollectibleMarker(CollectibleView& view) override { Markers.erase(&view); }
    void ReconstructSkillButtons() override {}
    void ShowCombatText(const CombatTextRequest& request) override { Texts.push_back(request); }
    void PlayDamageFlash() override { ++DamageFlashes; }
    void TryOpenPowerupCeremony(bool isStarter) override { CeremoniesAskedFor.push_back(isStarter); }
};

class MirrorTest : public GameplayViewTest
{
protected:
    MirrorTest()
    {
        // The mirror owns the recorder from here on, and m_ui is merely a way to look at it. The
        // recorder has to be set before the room is entered, or the hero's own indicator would go
        // unnoticed.
        Mirror().SetUi(std::unique_ptr<IGameplayUi>(m_ui));
        EnterRoom();
        // Keeps his shots from adding damage, flashes and numbers that a test did not ask for. A
        // test that needs them switches this back.
        Hero().PreventAttacking = true;
    }

    static Character& SpawnDummy(std::string_view id, const Vector3& offset)
    {
        Character& enemy = SpawnEnemy(id, offset);
        // Far longer than any test runs, so the enemy stays where it was put.
        enemy.SummonSicknessTimer.Reset(999.0f);
        return enemy;
    }

    static bool IsFlashing(const CharacterView& view)
    {
        // A flash swaps the material, so the shader's name gives it away. One renderer below the
        // view is enough.
        const auto renderers = view.Owner().GetComponentsInChildren<Engine::Renderer>();
        return std::ranges::any_of(renderers, [](auto* each)
                                   { return each->SharedMaterial()->GetShader().Name() == "CUSTOM/Flash"; });
    }

    void DropPowerupOnHero()
    {
        Room().SpawnCollectible(CollectibleType::Powerup, Hero().Position() + Axis::Right,
                                Hero().Position() + Axis::Right * 3.0f, Axis::Forward, 0.1f);
    }

    // Runs frames until the condition holds, 600 at most. A failed ASSERT leaves this helper but
    // not the test that called it, so the caller goes on after the failure has been noted.
    void RunUntil(auto condition)
    {
        for (int frame = 0; frame < 600 && !condition(); ++frame)
            RunFrames();
        ASSERT_TRUE(condition());
    }

    RecordingUi* m_ui = new RecordingUi;
};

TEST_F(MirrorTest, AnEnemyGrowsInAndItsViewLeavesWithIt)
{
    Character& enemy = SpawnDummy("Minion000Grid", {5, 0, 0});
    const CharacterView& view = ViewOf(enemy);
    EXPECT_EQ(view.GetTransform().Position(), enemy.Position());
    // It appears at half its size and reaches full size within half a second. It counts as being
    // animated for that time, but can already be found as the closest visible enemy.
    EXPECT_EQ(view.GetTransform().LocalScale(), Vector3(0.5f));
    EXPECT_EQ(Mirror().CountCharactersBeingAnimated(), 1);
    EXPECT_EQ(Mirror().GetClosestVisibleEnemyView(Hero()), &view);
    RunSeconds(0.5);
    EXPECT_EQ(Mirror().CountCharactersBeingAnimated(), 0);
    EXPECT_NEAR(view.GetTransform().LocalScale().x, 1.0f, 1e-4f);

    enemy.DealDamage(99999, {});
    EXPECT_EQ(Effects().ActiveEffects().back()->Type(), EffectType::Vanish);
    RunSeconds(0.1);
    EXPECT_FALSE(view.Owner().IsActiveSelf());
    // The hero's indicator remains, the enemy's has been released.
    EXPECT_THAT(m_ui->StatusIndicators, ElementsAre(&Hero()));
}

TEST_F(MirrorTest, AHitFlashesAndBouncesAndLeavesNothingBehindForTheNextEnemy)
{
    Character& enemy = SpawnDummy("Minion000Grid", {5, 0, 0});
    const CharacterView& view = ViewOf(enemy);
    // The bounce scales the avatar below the view and not the view itself, which is still growing
    // in at this point.
    const float size = view.AvatarRoot->LocalScale().x;
    enemy.DealDamage(10, {});
    RunFrames();
    EXPECT_TRUE(IsFlashing(view));
    EXPECT_FLOAT_EQ(view.AvatarRoot->LocalScale().x, size * 1.2f);
    RunSeconds(0.4);
    EXPECT_FALSE(IsFlashing(view));
    EXPECT_EQ(view.AvatarRoot->LocalScale().x, size);

    enemy.DealDamage(10, {});
    RunFrames();
    // Taken away in the middle of its flash and bounce, which is when traces are most likely to
    // stay.
    Room().DestroyCharacter(enemy, false);
    // The pool has to hand out the same view, or the last two checks would prove nothing.
    ASSERT_EQ(&ViewOf(SpawnDummy("Minion000Grid", {5, 0, 0})), &view);
    RunFrames();
    EXPECT_FALSE(IsFlashing(view));
    EXPECT_EQ(view.AvatarRoot->LocalScale().x, size);
}

TEST_F(MirrorTest, DamageNumbersTellCritsAndDodgesApartAndOnlyTheHerosPainShakes)
{
    Character& enemy = SpawnDummy("Minion000Grid", {5, 0, 0});
    const GameLogic::EventBus& bus = *GameLogic::Binder::EventBus;
    // Raised on the bus directly, so the texts can be checked without any real damage.
    bus.CharacterDealtDamage(enemy, 42, {.Critted = true});
    bus.CharacterDealtDamage(enemy, 0, {.Dodged = true});
    bus.CharacterDealtDamage(enemy, 0, {.Immune = true});
    // Three events but two texts: an immune target shows none. FieldsAre matches the fields of the
    // request by position, so adding or moving one breaks this check.
    EXPECT_THAT(m_ui->Texts, ElementsAre(FieldsAre(_, "42", 64, _, 1.0f, 200.0f, true),
                                         FieldsAre(_, "Dodge", 60, Colors::Gray, 0.5f, 500.0f, false)));
    EXPECT_FALSE(Mirror().GameplayCamera->CameraShake->IsShaking());

    Hero().DealDamage(1, {});
    EXPECT_TRUE(Mirror().GameplayCamera->CameraShake->IsShaking());
    EXPECT_EQ(m_ui->DamageFlashes, 1);
}

TEST_F(MirrorTest, TheChoiceWaitsUntilThePowerupHasReachedTheHero)
{
    DropPowerupOnHero();
    // NONE sets no filter here and counts collectibles of any type, while Coin finds none.
    EXPECT_EQ(Mirror().CountCollectiblesBeingSpawned(CollectibleType::NONE), 1);
    EXPECT_EQ(Mirror().CountCollectiblesBeingSpawned(CollectibleType::Coin), 0);
    EXPECT_THAT(m_ui->Markers, SizeIs(1));

    // The simulation has claimed the powerup, but its view is still on the way to the hero. The
    // marker is gone by then, and the choice must wait for the view.
    RunUntil([] { return Room().UnclaimedPowerups == 1; });
    EXPECT_EQ(Mirror().ActivePowerupPickupAnimations(), 1);
    EXPECT_THAT(m_ui->Markers, IsEmpty());
    EXPECT_THAT(m_ui->CeremoniesAskedFor, IsEmpty());

    RunUntil([&] { return !m_ui->CeremoniesAskedFor.empty(); });
    EXPECT_THAT(Mirror().GetCollectibleViews(), IsEmpty());
    EXPECT_TRUE(m_ui->CeremoniesAskedFor.front()) << "the first pick is the starter choice";
}

TEST_F(MirrorTest, APowerupThatArrivesAfterQuittingOpensNoChoice)
{
    DropPowerupOnHero();
    RunUntil([] { return Room().UnclaimedPowerups == 1; });
    // Ends the run while the view is still flying. The second after it is time enough for the view
    // to arrive, and its arrival must not ask for anything.
    Room().TriggerEnd(false, true);
    RunSeconds(1.0);
    EXPECT_THAT(m_ui->CeremoniesAskedFor, IsEmpty());
}

TEST_F(MirrorTest, ShotsAndBladesGlideEveryFrameAndStandStillInAPause)
{
    SpawnDummy("Elite001Bot", {6.5f, 0, 0});
    Hero().PreventAttacking = false;
    RunUntil([] { return !Room().Projectiles.empty(); });
    // Started once a shot is in the air, so that both kinds of view exist at the same time.
    Hero().TryStartSkill(SkillType::Sawblade);
    RunFrames(3);
    const Transform& shot = Mirror().GetProjectileView(Room().Projectiles.at(0))->GetTransform();
    const Transform& blade = Mirror().GetAreaEffectView(Room().AreaEffects.at(0))->GetTransform();

    // Two frames in a row have to move, which a view that jumped now and then would fail. The four
    // paused ones catch a view that glides on for a while.
    for (const bool paused : {false, false, true, true, true, true})
    {
        GameLogic::Binder::GameplaySystem->IsPaused = paused;
        const Vector3 shotWas = shot.Position(), bladeWas = blade.Position();
        RunFrames();
        EXPECT_EQ(shot.Position() == shotWas, paused);
        EXPECT_EQ(blade.Position() == bladeWas, paused);
    }

    GameLogic::Binder::GameplaySystem->IsPaused = false;
    // The blade takes up its way again after the pause, and its view is switched off at the end of
    // it.
    RunUntil([&] { return !blade.Owner().IsActiveSelf(); });
}

TEST_F(MirrorTest, AnInterruptedWindUpLeavesNeitherASwollenBotNorItsLine)
{
    Character& bot = SpawnDummy("MeleeBot001", {5, 0, 0});
    const Transform& view = ViewOf(bot).GetTransform();
    bot.SetTargetCharacter(&Hero());
    bot.TryStartSkill(SkillType::DashAttack);
    // Still inside the wind-up, with the bot visibly swollen and its line shown.
    RunSeconds(0.9);
    EXPECT_GT(view.LocalScale().x, 1.05f);
    EXPECT_TRUE(Effects().HasFollowParticleSystem(view, EffectType::TelegraphLineRed));

    bot.Interrupt();
    RunFrames();
    // The size has to be back exactly and at once, since no attack follows that would reset it.
    EXPECT_EQ(view.LocalScale(), Vector3(1.0f));
    EXPECT_FALSE(Effects().HasFollowParticleSystem(view, EffectType::TelegraphLineRed));
}

TEST_F(MirrorTest, OnlyTheHerosTargetHasARingAndItIsRedWithinReach)
{
    // The ring sits on a child of the enemy's view, so each enemy has its own and the target's is
    // switched on.
    const auto ringOf = [](const Character& enemy) -> const Engine::SpriteRenderer&
    { return *ViewOf(enemy).Owner().GetComponentInChildren<TargetingIndicator>()->Ring; };

    // Three units beyond his range: he may target it, but the ring stays grey.
    const Character& far = SpawnDummy("Minion000Grid", Axis::Right * (Hero().GetAttackRange(false) + 3.0f));
    RunSeconds(0.15);
    EXPECT_TRUE(ringOf(far).IsEnabled());
    EXPECT_EQ(ringOf(far).GetColor(), Color::FromBytes(220, 220, 220));

    // Closer and within reach, so it takes the target from the other, whose ring must go out.
    const Character& near = SpawnDummy("Minion000Grid", {-3, 0, 0});
    EXPECT_EQ(Hero().TargetCharacter, &near) << "he turns on a newcomer at once";
    RunSeconds(0.15);
    EXPECT_FALSE(ringOf(far).IsEnabled());
    EXPECT_EQ(ringOf(near).GetColor(), Color::FromBytes(255, 71, 71));
}

TEST_F(MirrorTest, AGrenadeMarksWhereItWillLandInItsSidesColour)
{
    Character& enemy = SpawnDummy("Minion000Grid", {5, 0, 0});
    // Sets both the target and a fixed point on the ground, so that the two sides can be told
    // apart by which of them their ring uses.
    const auto lob = [](ProjectileType type, Character& from, Character& at)
    {
        Room().SpawnProjectile({.Type = type,
                                .Owner = &from,
                                .Position = from.GetCenterPoint(),
                                .Direction = from.Forward(),
                                .Speed = 12.0f,
                                .TargetCharacter = &at,
                                .AreaDamageRadius = 2.0f,
                                .Trajectory = ShotType::Arc,
                                .ArcHeight = 2.0f,
                                .TargetWorldPt = at.Position()});
    };

    lob(ProjectileType::Grenade, Hero(), enemy);
    // The hero's ring is tied to the enemy's view and goes where the enemy goes.
    EXPECT_TRUE(Effects().HasFollowParticleSystem(ViewOf(enemy).GetTransform(), EffectType::TelegraphRingBlue));
    lob(ProjectileType::EnemyGrenade, enemy, Hero());
    // The newest effect is at the back of the list. This ring has no leader and lies at the spot
    // where the hero stood.
    const PoolableParticleSystem& ring = *Effects().ActiveEffects().back();
    EXPECT_EQ(ring.Type(), EffectType::TelegraphRingRed);
    EXPECT_FALSE(ring.Settings.FollowTm) << "he can step out of it";
    EXPECT_LT(Distance(ring.GetTransform().Position(), Hero().Position()), 0.3f);

    RunSeconds(4.0);
    // Both grenades have landed by now and have taken their rings with them.
    EXPECT_THAT(Effects().ActiveEffects(), IsEmpty());
}

TEST_F(MirrorTest, TheHeroGlowsForAsLongAsADashShieldsHim)
{
    Hero().DamageImmunityTimer.Reset(0.5f);
    RunFrames();
    EXPECT_FALSE(IsFlashing(ViewOf(Hero()))) << "other immunity does not show";
    // The timer alone does not glow; the flag says that the immunity came from a dash.
    Hero().DamageImmunityFromDashPlus = true;
    RunSeconds(0.3);
    EXPECT_TRUE(IsFlashing(ViewOf(Hero())));
    RunSeconds(0.3);
    // After 0.6 s the timer of 0.5 s has run out. The glow ends with it, although the flag was
    // never cleared here.
    EXPECT_FALSE(IsFlashing(ViewOf(Hero())));
}

TEST_F(MirrorTest, AViewWhoseModelIsMissingStillFollowsItsCharacter)
{
    Character& enemy = SpawnDummy("MeleeBot001", {5, 0, 0});
    // Goes through every model there is, each in a view on a bare object attached to the same
    // enemy.
    for (const CharacterPrefab model : Engine::EnumValues<CharacterPrefab>)
    {
        auto& view = Engine::CreateObject("Bare").AddComponent<CharacterView>();
        view.OnInstantiate(model);
        view.Attach(enemy);
        // These calls reach for animators, renderers and the avatar, none of which a bare view has
        // to offer. None may fail, and the view must still follow.
        view.OnAttackStep(AttackPhase::ShotStart);
        view.OnSkillExecutionStep(SkillType::DashAttack, SkillStep::Midpoint);
        view.StartDamageFlash();
        view.TriggerDamageBounce();
        RunFrames(2);
        EXPECT_LT(Distance(view.GetTransform().Position(), enemy.Position()), 0.1f) << EnumName(model);
        view.OnDeath();
        // Comes after the death, in the order in which a pooled view would be given up.
        view.CleanUpForReuse();
    }
}

TEST_F(MirrorTest, LeavingInTheMiddleOfAFightTakesEveryViewAlong)
{
    // Counts inactive objects too, since a view that was merely switched off would otherwise
    // escape notice.
    const auto liveObjects = []
    { return Mirror().Owner().GetComponentsInChildren<Transform>(Inactive::Include).size(); };
    LeaveRoom();
    // The fixture has already entered a room, so the count is taken after leaving it. What remains
    // is what the mirror keeps for itself.
    const std::size_t bare = liveObjects();
    for (const int episode : {1, 2})
    {
        EnterRoom({.Episode = episode, .Round = 5});
        Room().ChangeGameplayState(GameplayState::Action);
        // Lets him live through eight seconds of a real fight.
        Hero().DamageImmunityTimer.Reset(999.0f);
        RunSeconds(8.0);
        Hero().TryStartSkill(SkillType::Barrage);
        DropPowerupOnHero();
        // Short enough that the room is left with the barrage and the powerup barely under way.
        RunSeconds(0.3);
        EXPECT_EQ(Mirror().GetCharacterViews().size(), Room().Characters.size());

        LeaveRoom();
        // The same count after both episodes shows that no view stays behind and that nothing adds
        // up from room to room.
        EXPECT_EQ(liveObjects(), bare);
        EXPECT_THAT(Effects().ActiveEffects(), IsEmpty());
        EXPECT_TRUE(m_ui->StatusIndicators.empty() && m_ui->Markers.empty());
    }
}

} // namespace
