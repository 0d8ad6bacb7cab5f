/*
 * Runs particle systems for a set time and checks how many particles exist, where they are and
 * whether the effect still counts as alive. Each system is written as JSON, turned into a template
 * and instantiated, so the tests pass through the same loading as game content. Playing, stopping
 * and stepping by hand are then mixed with running frames, since the order of those calls decides
 * the outcome. The last test looks at drawn pixels instead of particle data.
 */
#include "engine/assets/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace Engine
{
namespace
{

class ParticleTest : public EngineTest
{
protected:
    // Both arguments are the inside of a JSON object, without its outer braces. Empty children
    // simply give an empty object.
    static ParticleSystem& Make(std::string_view fields, std::string_view children = "")
    {
        const std::string json = fmt::format(R"({{"ParticleSystem": {{{}}}, "Children": {{{}}}}})", fields, children);
        return Instantiate(ParseTemplate(json)).RequireComponent<ParticleSystem>();
    }
};

TEST_F(ParticleTest, EmitsWhatItsBurstsAndRatesAddUpTo)
{
    // A lifetime of 9 outlasts the 1.5 seconds, so no particle is lost before the count. A system
    // that does not loop emits for one second: 10.5 gives 10. Looping every 0.4 starts at 0, 0.4,
    // 0.8 and 1.2, so 4 * 2 = 8. Prewarming adds one cycle of 5 to 7.5, giving 12.
    const std::pair<const char*, int> cases[] = {
        {R"("Burst": 5, "Bursts": [[0.5, 3]])", 8},          {R"("Rate": 10.5)", 10},
        {R"("Burst": 2, "Loop": true, "Duration": 0.4)", 8}, {R"("Burst": 2, "Delay": 2)", 0},
        {R"("Rate": 1000, "MaxParticles": 7)", 7},           {R"("Burst": 5, "EmissionEnabled": false)", 0},
        {R"("Rate": 5, "Loop": true, "Prewarm": true)", 12},
    };
    for (const auto& [fields, count] : cases)
    {
        const ParticleSystem& system = Make(fmt::format(R"("Lifetime": 9, {})", fields));
        RunSeconds(1.5);
        EXPECT_EQ(system.ParticleCount(), count) << fields;
    }
}

TEST_F(ParticleTest, AnEffectIsAliveFromThePlayUntilItsLastChildsLastParticle)
{
    ParticleSystem& system = Make(R"("PlayOnAwake": false, "Burst": 1, "Lifetime": 0.1)",
                                  R"("Late": {"ParticleSystem": {"PlayOnAwake": false, "Delay": 0.2, "Burst": 1}})");
    EXPECT_FALSE(system.IsAlive());
    // Starts the child too, although neither plays by itself. The child waits 0.2 seconds and so
    // outlives the parent's own particle.
    system.Play();
    EXPECT_TRUE(system.IsAlive(Reach::Self));
    RunSeconds(0.6);
    EXPECT_FALSE(system.IsAlive(Reach::Self));
    EXPECT_TRUE(system.IsAlive());
    RunSeconds(0.2);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleTest, AHeldParticleLastsUntilTheSystemIsStoppedOrParked)
{
    ParticleSystem& system = Make(R"("Burst": 1, "Hold": true)");
    RunSeconds(3.0);
    EXPECT_EQ(system.ParticleCount(), 1);
    system.Stop();
    RunFrames();
    EXPECT_FALSE(system.IsAlive());

    system.Play();
    RunFrames();
    system.Owner().SetActive(false);
    // Playing an inactive object must not bring the held particle back.
    system.Play();
    EXPECT_FALSE(system.IsAlive(Reach::Self));
}

TEST_F(ParticleTest, ASystemAdvancedByHandIsLeftAloneUntilItIsPlayed)
{
    ParticleSystem& system = Make(R"("Burst": 1, "Lifetime": 9)");
    system.Simulate(0.01f);
    system.Simulate(0.5f);
    RunSeconds(1.0);
    // The second of frames must add nothing; otherwise the age would be near 1.5.
    EXPECT_NEAR(system.Particles()[0].Age, 0.5f, 1e-4f);

    // Restart clears the particles but does not set the system running; that takes the Play below.
    system.Restart();
    RunFrames();
    EXPECT_EQ(system.ParticleCount(), 0);
    system.Play();
    RunFrames();
    EXPECT_EQ(system.ParticleCount(), 1);
}

TEST_F(ParticleTest, ATrailIsStrewnAlongTheWayButNotAlongTheJumpToItsStart)
{
    ParticleSystem& system = Make(R"("WorldSpace": true, "RateOverDistance": 2, "Lifetime": 9)");
    // Moved before its first frame, so the 50 units from the origin must leave no trail.
    system.GetTransform().SetPosition({50.0f, 0.0f, 0.0f});
    RunFrames();
    system.GetTransform().SetPosition({52.0f, 0.0f, 0.0f});
    RunFrames();
    ASSERT_EQ(system.ParticleCount(), 4);
    // Two per unit over 2 units makes 4, spaced 0.5 apart. The last entry is the one nearest the
    // start of the move.
    EXPECT_FLOAT_EQ(system.Particles()[3].Position.x, 50.5f);
}

TEST_F(ParticleTest, PlayingDrawsNothingFromTheGamesRandomStream)
{
    // A copy, so it stays where the game's stream was before the particles drew their random
    // speeds.
    RandomStream untouched = Random();
    Make(R"("Burst": 20, "Speed": [1, 2])");
    RunFrames(2);
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(ParticleTest, AFlatParticleTakesItsObjectsScaleAndTheSizeWrittenToIt)
{
    Camera& camera = CreateObject("Camera").AddComponent<Camera>();
    camera.SetOrthographic(true);
    // Looks straight down, so that screen positions correspond to x and z on the ground.
    camera.GetTransform().SetLocalPose(Axis::Up * 10.0f, Euler(90.0f, 0.0f, 0.0f), Vector3(1.0f));
    ParticleSystem& line = Make(R"("Burst": 1, "Facing": "Flat", "Pivot": [0.5, 0], "Material": "Materials/Sprite")");
    line.GetTransform().SetLocalScale({1.0f, 1.0f, 4.0f});
    RunFrames();
    const auto covers = [&](float x, float z)
    {
        const Vector2Int pixel(camera.WorldToScreenPoint({x, 0.0f, z}));
        return Graphics::CaptureScreen()->GetPixel(pixel.x, pixel.y).r > 128;
    };
    // The pivot lies on the lower edge, so the particle runs from z 0 to 4 and from x -0.5 to 0.5.
    EXPECT_TRUE(covers(0.4f, 3.8f));
    EXPECT_FALSE(covers(0.6f, 2.0f));
    EXPECT_FALSE(covers(0.0f, -0.2f));

    // Half the size ends the particle at z 2. No frame is run first, so the next capture must
    // already use the new value.
    line.Particles()[0].StartSize = 0.5f;
    EXPECT_TRUE(covers(0.0f, 1.8f));
    EXPECT_FALSE(covers(0.0f, 2.2f));
}

} // namespace
} // namespace Engine
