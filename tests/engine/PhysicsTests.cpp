/*
 * Tests character movement, casts and path finding in small scenes built on flat ground, with
 * places given as seen from above. The first test is a long random walk that checks its rules
 * after every step; the others compare single results with distances worked out by hand. Those
 * distances rest on capsules of radius 0.5 that stop 0.08 short of whatever blocks them.
 */
#include "engine/math/Random.h"
#include "engine/navigation/PathRequester.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/EngineTest.h"
#include "support/PhysicsScene.h"

namespace Engine
{
namespace
{

using namespace PhysicsScene;

class PhysicsTest : public EngineTest
{
protected:
    // Gives every scene a floor, so that downward moves and casts have something to meet.
    PhysicsTest() { AddGround(40.0f); }

    static Vector2 PlaceOf(const Component& component) { return FromAbove(component.GetTransform().Position()); }
};

TEST_F(PhysicsTest, ACapsuleDrivenIntoEverythingNeitherPassesThroughNorSticks)
{
    // A pen of thin, abutting walls, holding a sharp wedge and a crowd.
    std::vector<const Collider*> solids;
    // Eight boxes of length 2 on each side cover -8 to 8 without a gap, and at 0.1 they are thin
    // enough for a fast mover to jump over if only its end point were tested.
    for (float along = -7.0f; along <= 7.0f; along += 2.0f)
    {
        for (const float side : {-8.0f, 8.0f})
        {
            solids.push_back(&AddBox({along, side}, {2.0f, 0.1f}));
            solids.push_back(&AddBox({side, along}, {2.0f, 0.1f}, 90.0f));
        }
    }
    // Leaning 15 degrees each way, the two boxes close to a narrow angle, where sliding off one
    // pushes into the other.
    solids.push_back(&AddBox({4.0f, 5.0f}, {0.2f, 6.0f}, 15.0f));
    solids.push_back(&AddBox({5.5f, 5.0f}, {0.2f, 6.0f}, -15.0f));
    std::vector<CapsuleMover*> crowd;
    // A spacing of 1.1 is just more than the 1.08 at which two capsules block each other, so
    // nobody starts stuck.
    for (int i = 0; i < 20; ++i)
        crowd.push_back(&AddCapsule(Vector2(i % 5 - 6, i / 5 - 6) * 1.1f));

    CapsuleMover& hero = AddCapsule({}, "HeroCharacter");
    // The fixed seed repeats the same walk on every run, so a step number in a failure can be
    // found again.
    RandomStream random(5);
    Vector3 heading;
    for (int step = 0; step < 10'000; ++step)
    {
        if (step % 60 == 0)
            heading = Euler(0.0f, random.Range(0.0f, 360.0f), 0.0f) * Axis::Forward;
        // A dash covers 30 units, more than the whole pen is wide, and uses the layer that passes
        // through characters.
        const bool dashing = step % 47 == 0;
        hero.Owner().SetLayer(NameToLayer(dashing ? "IgnoreCharacterCollisions" : "HeroCharacter"));
        hero.Move(heading * (dashing ? 30.0f : 0.3f) + Axis::Down);
        // The crowd keeps pressing toward the hero, so it is also squeezed from behind.
        for (CapsuleMover* other : crowd)
            other->Move(Normalized(hero.GetTransform().Position() - other->GetTransform().Position()) * 0.1f);

        // Joins the crowd just for the checks and leaves it again below; otherwise the next step
        // would make the hero chase itself.
        crowd.push_back(&hero);
        for (const CapsuleMover* capsule : crowd)
        {
            ASSERT_LT(std::max(std::abs(PlaceOf(*capsule).x), std::abs(PlaceOf(*capsule).y)), 8.0f) << step;
            for (const Collider* solid : solids)
                ASSERT_GE(solid->WorldShape().ContactWith(PlaceOf(*capsule)).Distance, 0.5f) << step;
        }
        crowd.pop_back();

        // Wherever it has got to, some way is open to a dash.
        const Vector3 before = hero.GetTransform().Position();
        // Characters no longer block on this layer, so only the solids can hold the hero. Eight
        // directions are tried until one gives nearly the full 0.1.
        hero.Owner().SetLayer(NameToLayer("IgnoreCharacterCollisions"));
        float freest = 0.0f;
        for (float yaw = 0.0f; yaw < 360.0f && freest < 0.09f; yaw += 45.0f)
        {
            hero.Move(Euler(0.0f, yaw, 0.0f) * Axis::Forward * 0.1f);
            freest = std::max(freest, Distance(before, hero.GetTransform().Position()));
            // Put back after each try, so that probing does not alter the walk.
            hero.GetTransform().SetPosition(before);
        }
        ASSERT_GE(freest, 0.09f) << step;
    }
}

TEST_F(PhysicsTest, ACapsuleSlidesAlongAbuttingBoxesAtFullSpeed)
{
    // The boxes touch one another and form a wall with its face at y = 0.5. A seam that caught the
    // capsule would cost it distance.
    for (float x = 0.0f; x < 30.0f; x += 1.0f)
        AddBox({x, 1.0f}, {1.0f, 1.0f});
    CapsuleMover& capsule = AddCapsule({0.0f, -1.0f});
    for (int step = 0; step < 200; ++step)
        capsule.Move({0.13f, 0.0f, 0.2f});
    // 200 steps of 0.13 make 26, so pushing into the wall must cost no speed. The capsule rests at
    // 0.5 - 0.5 - 0.08 = -0.08.
    EXPECT_NEAR(PlaceOf(capsule).x, 26.0f, 0.02f);
    EXPECT_NEAR(PlaceOf(capsule).y, -0.08f, 0.01f);
}

TEST_F(PhysicsTest, CharactersBlockEachOtherUnlessOneDashes)
{
    AddCapsule({3.0f, 0.0f});
    CapsuleMover& hero = AddCapsule({}, "HeroCharacter");
    hero.GetTransform().SetPosition(Axis::Up);
    // A single move both falls and walks: the ground stops the fall at 0 and the other capsule
    // stops the walk at 3 - 0.5 - 0.5 - 0.08 = 1.92.
    hero.Move({6.0f, -9999.0f, 0.0f});
    EXPECT_TRUE(hero.IsGrounded());
    EXPECT_LT(Distance(hero.GetTransform().Position(), {1.92f, 0.0f, 0.0f}), 1e-3f);

    hero.Owner().SetLayer(NameToLayer("IgnoreCharacterCollisions"));
    hero.Move({4.0f, 0.0f, 0.0f});
    // Starting from 1.92, the full 4 units are covered, straight through the capsule at 3.
    EXPECT_NEAR(PlaceOf(hero).x, 5.92f, 1e-3f);
}

TEST_F(PhysicsTest, CastsFindTheNearestHitAndSeeChangesAtOnce)
{
    AddBox({}, {1.0f, 1.0f});
    const BoxCollider& diamond = AddBox({20.0f, 0.0f}, {2.0f, 2.0f}, 45.0f);
    CapsuleMover& capsule = AddCapsule({10.0f, 0.0f});
    // A miss becomes an empty hit, whose collider is null.
    const auto cast = [](Vector3 origin, float radius, Vector3 direction = Axis::Right)
    { return Physics().SphereCast(origin, radius, direction, 999.0f, AllLayers).value_or(RaycastHit{}); };

    EXPECT_EQ(cast({0, 1, 0}, 0.0f).Collider, &capsule) << "the box that holds the origin is skipped";
    // The gap of 10 shrinks by the capsule's radius and the sphere's: 10 - 0.5 - 0.25.
    EXPECT_NEAR(cast({0, 1, 0}, 0.25f).Distance, 9.25f, 1e-3f);
    // The capsule is 2 high, so a ray from 5 meets its top after 3.
    EXPECT_NEAR(cast({10, 5, 0}, 0.0f, Axis::Down).Distance, 3.0f, 1e-3f);
    EXPECT_NEAR(cast({5, 5, 0}, 0.5f, Axis::Down).Distance, 4.5f, 1e-3f);
    EXPECT_EQ(cast({0, 4, 0}, 0.0f).Collider, nullptr);
    EXPECT_EQ(Physics().OverlapSphere({9.2f, 1, 0}, 0.4f, AllLayers), &capsule);

    // No frame runs between the change and the next cast, so a query may not rely on positions
    // from an earlier step.
    capsule.GetTransform().SetPosition({10, 0, 5});
    EXPECT_EQ(cast({0, 1, 0}, 0.0f).Collider, &diamond);
    // Turned by 45 degrees, the box points a corner at the caster, half a diagonal or √2 from its
    // centre.
    EXPECT_NEAR(cast({0, 1, 0}, 0.5f).Distance, 20.0f - std::sqrt(2.0f) - 0.5f, 1e-3f);
    diamond.Owner().SetLayer(NameToLayer("Default"));
    EXPECT_FALSE(Physics().Raycast({0, 1, 0}, Axis::Right, 999.0f, LayerBit(NameToLayer("Obstacle"))));
}

TEST_F(PhysicsTest, PathsGoRoundObstaclesAndPenaltiesAndNeverIntoAPocket)
{
    // The wall reaches from y = -20, the edge of the grid, to y = 10, so the only way round is at
    // its upper end.
    const BoxCollider& wall = AddBox({0.0f, -5.0f}, {1.0f, 30.0f});
    // Cuts off the corner of the grid. A point beyond that corner must be matched to a node on the
    // open side, where x + z is below 30.
    AddBox({15.0f, 15.0f}, {14.0f, 1.0f}, 45.0f);
    PathGrid& grid = ScanGrid(40);
    EXPECT_LT(grid.GetNearest({99.0f, 0.0f, 99.0f})->Position.x + grid.GetNearest({99.0f, 0.0f, 99.0f})->Position.z,
              30.0f);

    // This node lies 1.5 from the wall's end, the closest a path may come, so a shortest route
    // would be drawn to it but for the penalty.
    PathNode& crowded = *grid.GetNearest({0.5f, 0.0f, 11.5f});
    crowded.Penalty = 100'000;
    std::vector<Vector3> points;
    ASSERT_TRUE(grid.FindPath({-10.0f, 0.0f, 0.0f}, {10.2f, 0.0f, 0.3f}, {}, points));
    // The path ends at the very point asked for, not at the centre of the nearest node.
    EXPECT_EQ(points.back(), Vector3(10.2f, 0.0f, 0.3f));
    for (const Vector3& point : points)
    {
        EXPECT_GE(wall.WorldShape().DistanceTo(point), 1.5f);
        EXPECT_NE(point, crowded.Position);
    }
}

TEST_F(PhysicsTest, OnlyTheNewestRequestIsAnsweredAndNotBeforeTheNextStep)
{
    ScanGrid(40);
    auto& requester = CreateObject("Traveller").AddComponent<PathRequester>();
    requester.Smoothing = {.Subdivisions = 1, .Iterations = 8};
    std::vector<Vector3> ends;
    requester.OnPathComplete = [&](const Path& path) { ends.push_back(path.Points.back()); };

    requester.StartPath({}, {5.0f, 0.0f, 5.0f});
    // Replaces the request before it, which then gets no answer at all.
    requester.StartPath({}, {-7.0f, 0.0f, 3.0f});
    EXPECT_TRUE(ends.empty());
    RunSeconds(0.1);
    requester.StartPath({}, {1.0f, 0.0f, 1.0f});
    // Cancelled before a step could answer it, so ends must still hold one entry.
    requester.CancelCurrentPathRequest();
    RunSeconds(0.1);
    EXPECT_EQ(ends, std::vector{Vector3(-7.0f, 0.0f, 3.0f)});
}

} // namespace
} // namespace Engine
