/*
 * Plays effects from a small pool and checks when they end and in what state they return to it.
 * Stock replaces the pool with one that builds the given template for every type, so a test has to
 * call it before it plays anything of its own. An effect leaves the active list when its time is
 * up, when its leader goes or when it is stopped, and the next play takes the same object again.
 * Settings of one play must therefore not show in the next.
 */
#include "core/pools/TypedObjectPool.h"
#include "engine/particles/ParticleSystem.h"
#include "support/GameplayViewTest.h"

namespace
{

using namespace View;

/// Its pool holds one made-up effect under every name.
class EffectSystemTest : public GameplayViewTest
{
protected:
    // Which type it is makes no difference, since the provider builds the same template for each.
    static constexpr EffectType Any = EffectType::Warp;
    // It loops, so it never ends by itself: in these tests something else has to end it. Its own
    // size of 2 is the base for the sizes expected below.
    static constexpr std::string_view Endless =
        R"({"ParticleSystem": {"Loop": true, "Rate": 60, "Lifetime": 0.5, "Size": 2},
        "DynamicParticleSystem_StartColor": {"ParticleSystems": ["."]}})";

    struct Provider final : App::ITypedInstanceProvider<PoolableParticleSystem, EffectType>
    {
        // Keeps a reference to the parsed template and does not own it.
        explicit Provider(std::string_view json) : Stored(Engine::ParseTemplate(json)) {}
        const SceneObject& Stored;

        PoolableParticleSystem& Instantiate(EffectType type) override
        {
            auto& effect = Engine::Instantiate(Stored).AddComponent<PoolableParticleSystem>();
            effect.OnInstantiate(type);
            // A new effect enters the pool inactive, in the same state as one that was returned.
            OnReturn(effect);
            return effect;
        }
        std::string_view Name() const override { return "Test"; }
        void OnReturn(PoolableParticleSystem& effect) override { effect.Owner().SetActive(false); }
        void OnDestroy(PoolableParticleSystem&) override {}
        void Reset() override {}
    };

    static void Stock(std::string_view json)
    {
        // The pool starts with a single instance and doubles when it runs short. One at a time is
        // therefore the same object again and again, which the test of reuse depends on.
        Binder::PersistentParticleEffectPool.Emplace<App::TypedObjectPool<PoolableParticleSystem, EffectType>>(
            std::make_unique<Provider>(json), 1, App::OrderedDict<EffectType, int>{},
            App::ObjectPoolExpansionMethod::DOUBLE);
    }

    static Engine::ParticleSystem& ParticlesOf(const PoolableParticleSystem& effect)
    {
        return effect.Owner().RequireComponent<Engine::ParticleSystem>();
    }
    static bool AllReturned() { return Effects().ActiveEffects().empty(); }
};

TEST_F(EffectSystemTest, AnEffectIsCutOffOnTimeAndComesBackAsItWasStored)
{
    Stock(Endless);
    const auto& effect = Effects().PlayEffectStatic(
        {}, Any, {.ManualDuration = 0.3f, .StartSizeMultiplier = 3.0f, .DynamicParams = Colors::Red});
    RunSeconds(0.25);
    // The template's size of 2 times the multiplier of 3.
    EXPECT_EQ(ParticlesOf(effect).Particles().front().StartSize, 6.0f);
    EXPECT_EQ(ParticlesOf(effect).Particles().front().StartColor, Colors::Red);
    // Now 0.35 s in all, past the 0.3 s it was given.
    RunSeconds(0.1);
    EXPECT_TRUE(AllReturned());

    // If another object came back, the checks below would say nothing about cleaning up, so the
    // test stops here.
    ASSERT_EQ(&Effects().PlayEffectStatic({}, Any), &effect);
    // Particles live half a second, so none from the first play can be left to be measured.
    RunSeconds(1.0);
    EXPECT_EQ(ParticlesOf(effect).Particles().front().StartSize, 2.0f);
    EXPECT_EQ(ParticlesOf(effect).Particles().front().StartColor, Colors::White);
}

TEST_F(EffectSystemTest, AFollowerKeepsUpAndStopsHoweverItsLeaderGoes)
{
    Stock(Endless);
    for (const std::string_view end : {"deactivated", "destroyed", "given up"})
    {
        SceneObject& leader = Engine::CreateObject("Leader");
        bool alive = true;
        // The checker reads the local variable by reference, so the effect has to end before this
        // pass of the loop does.
        const auto& effect = Effects().PlayEffectFollow(leader.GetTransform(), Any,
                                                        {.AliveChecker = [&] { return alive; }, .FollowLift = 0.5f});
        leader.GetTransform().SetPosition({4, 0, 0});
        RunFrames(2);
        EXPECT_EQ(effect.GetTransform().Position(), Vector3(4, 0.5f, 0));

        // Each pass uses one way to end: the leader is switched off, the checker says no, or the
        // leader is destroyed while the effect still follows it.
        leader.SetActive(end != "deactivated");
        alive = end != "given up";
        if (end == "destroyed")
            Engine::DestroyImmediate(leader);
        RunFrames();
        EXPECT_TRUE(AllReturned()) << end;
    }
}

TEST_F(EffectSystemTest, AFadingEffectDwindlesBeforeItReturns)
{
    Stock(Endless);
    auto& effect = Effects().PlayEffectFollow(Engine::CreateObject("Leader").GetTransform(), Any);
    RunSeconds(0.2);
    Effects().StopFollowEffect(effect, true);
    RunSeconds(0.1);
    // Between stop and return it remains active, with its particles already below half their size
    // of 2.
    EXPECT_TRUE(effect.IsFadingOut());
    EXPECT_LT(ParticlesOf(effect).Particles().front().StartSize, 1.0f);
    RunSeconds(0.5);
    EXPECT_TRUE(AllReturned());
}

TEST_F(EffectSystemTest, AnUnscaledEffectEndsWhileTimeStandsStill)
{
    Stock(R"({"ParticleSystem": {"Burst": 3, "Duration": 0.1, "Lifetime": 0.2}})");
    // Scaled time stands still from here on. The first effect runs on real time and is finished
    // after 0.5 s; the second, played without the setting, is the one that is left.
    Engine::Time::SetScale(0.0f);
    Effects().PlayEffectStatic({}, Any, {.ManualSimulationWithUnscaledTime = true});
    Effects().PlayEffectStatic({}, Any);
    RunSeconds(0.5);
    EXPECT_EQ(Effects().ActiveEffects().size(), 1u);
}

TEST_F(EffectSystemTest, ABeamFollowsItsEndAndCanBeStopped)
{
    Stock(R"({"LineRenderer": {}, "Children": {"End": {}},
        "DynamicParticleSystem_LineRenderer": {"FollowEndPoint": true, "LineRenderer": ".", "EndPointTm": "End"}})");
    Transform& target = Engine::CreateObject("Target").GetTransform();
    // The target travels as a handle in the dynamic parameters, and the beam moves its child End
    // there every time it updates.
    const auto& beam = Effects().PlayEffectStatic({}, Any, {.DynamicParams = Handle(&target)});
    target.SetPosition({0, 0, 7});
    RunSeconds(0.2);
    EXPECT_EQ(beam.GetTransform().Child(0).Position(), target.Position());
    EXPECT_FALSE(AllReturned());

    Effects().StopAllEffects();
    RunFrames();
    EXPECT_TRUE(AllReturned());
}

TEST_F(EffectSystemTest, AMissingTemplateIsNamedInTheLogAndPlaysAsNothing)
{
    // The type has no template, yet the call must still give an effect that takes these settings
    // without harm and is gone after a frame.
    Effects().PlayEffectStatic({}, EffectType::NONE, {.StartSizeMultiplier = 2.0f, .DynamicParams = 1.0f});
    EXPECT_NE(m_logLines.back().find("Prefabs/Effects/NONE"), std::string::npos);
    RunFrames();
    EXPECT_TRUE(AllReturned());
}

} // namespace
