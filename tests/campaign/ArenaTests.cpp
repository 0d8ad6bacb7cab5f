/*
 * Builds the arenas of both episodes under many random seeds and checks that a hero can use them.
 * Reach floods outward from a starting spot and records each place where his sphere fits; the
 * Expect functions then ask it about portals, coins and path nodes. The single blocks, decals and
 * the portal are tested apart from any room, straight from the resources. A room must be fully
 * dressed before a Reach is made, because the flood queries the physics world in its constructor
 * and keeps only the answers.
 */
#include "content/arena/ConfigEnvironment.h"
#include "core/settings/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "support/DressedRoom.h"
#include "support/ProfileTest.h"

#include <set>

namespace
{

using namespace GameLogic;
using namespace Config::ConfigEnvironment;
using Engine::Vector2Int;

constexpr float HeroRadius = 0.5f;

bool IsClear(const Vector3& spot, float radius)
{
    // The sphere is centred at height 1, so with the hero's radius it spans 0.5 to 1.5 and passes
    // over anything lower.
    return !Engine::Physics().OverlapSphere({spot.x, 1.0f, spot.z}, radius, App::Layers::Get().LayerMaskObstacles);
}

/// Where the hero can walk from one spot, found by feeling along a lattice finer than he is wide.
class Reach
{
public:
    Reach(const Vector3& start, const Bounds& arena)
    {
        // A depth-first flood with its own stack. It ends at the first clear cell outside the
        // arena, so once LeadsOut() is true, Includes() may deny places that could be reached. A
        // blocked start reaches nothing and does not count as leading out.
        for (std::vector open{CellOf(start)}; !open.empty() && !m_leadsOut;)
        {
            const Vector2Int cell = open.back();
            open.pop_back();
            // The lookup comes first to spare a physics query for cells already reached.
            if (m_reached[Index(cell)] || !IsClear(CenterOf(cell), HeroRadius))
                continue;
            m_reached[Index(cell)] = true;
            m_leadsOut = !arena.Contains(CenterOf(cell));
            for (const Vector2Int& step : {Vector2Int(1, 0), {-1, 0}, {0, 1}, {0, -1}})
                open.push_back(cell + step);
        }
    }

    bool Includes(const Vector3& spot) const { return m_reached[Index(CellOf(spot))]; }
    bool LeadsOut() const { return m_leadsOut; }

private:
    // Any point between two neighbouring centres is within 0.25 of one of them, so even a thin
    // wall across the path touches a sphere.
    static constexpr float Step = 0.5f;
    static constexpr int Side = 256;

    // Rounds to the nearest cell: x = 3.3 gives 7, whose centre is at 3.5.
    static Vector2Int CellOf(const Vector3& spot) { return Vector2Int(glm::round(Engine::FromAbove(spot) / Step)); }
    static Vector3 CenterOf(Vector2Int cell) { return Vector3(cell.x, 0, cell.y) * Step; }
    // Shifts both axes by 128 to make them non-negative, so cell (0, 0) has index 32896. Cells
    // must lie from -128 to 127, which is -64 to 63.5 units; an arena has to fit inside that.
    static int Index(Vector2Int cell) { return (cell.y + Side / 2) * Side + cell.x + Side / 2; }

    std::vector<bool> m_reached = std::vector<bool>(Side * Side);
    bool m_leadsOut = false;
};

Vector3 InFrontOf(const EnvBlock& portal)
{
    return portal.GetTransform().Position() + portal.GetTransform().Forward() * 3.0f;
}

void ExpectPortalsCanBeUsed(const DressedRoom& room, const Reach& reach)
{
    for (const EnvBlock* block : room->Blocks | std::views::filter(&EnvBlock::IsPortal))
    {
        // Three units forward must bring the spot at least 2.9 closer to the origin, so the portal
        // has to face the middle almost squarely. From (0, 0, 10) the spot is at 7, below the
        // limit of 7.1.
        EXPECT_LT(Length(InFrontOf(*block)), Length(block->GetTransform().Position()) - 2.9f) << "it faces outward";
        EXPECT_TRUE(reach.Includes(InFrontOf(*block)));
        EXPECT_TRUE(reach.Includes(block->GetPortal()->TriggerCollider->WorldBounds().Center()));
    }
}

void ExpectCoinRingIsFree(const Reach& reach)
{
    for (int coin = 0; coin < 12; ++coin)
        EXPECT_TRUE(reach.Includes(Engine::Euler(0.0f, 30.0f * coin, 0.0f) * Vector3(0.0f, 0.0f, 3.5f))) << coin;
}

void ExpectEveryNodeIsReached(Engine::PathGrid& grid, const Reach& reach)
{
    auto walkable = grid.Nodes() | std::views::filter(&Engine::PathNode::Walkable);
    // Without a minimum count, a grid with no walkable nodes would pass the next check.
    EXPECT_GT(std::ranges::distance(walkable), 900);
    EXPECT_TRUE(std::ranges::all_of(walkable, [&](const auto& node) { return reach.Includes(node.Position); }));
}

std::set<std::string> NamesOfBlocks()
{
    std::set<std::string> names;
    for (const auto& [environment, pools] : EnvBlockSpawnPools())
    {
        for (const auto& [category, pool] : pools)
            std::ranges::copy(pool | std::views::values, std::inserter(names, names.end()));
    }
    return names;
}

Bounds MeshBounds(const SceneObject& object)
{
    Bounds bounds;
    for (const auto* renderer : object.GetComponentsInChildren<Engine::MeshRenderer>())
        bounds.Encapsulate(renderer->WorldBounds());
    return bounds;
}

using ArenaPieces = ProfileTest;

TEST_F(ArenaPieces, EveryBlockOfThePoolsIsSolidWhereItIsSeen)
{
    for (const std::string& name : NamesOfBlocks())
    {
        SCOPED_TRACE(name);
        const EnvBlock& block = Binder::EnvironmentResources->InstantiateEnvBlock(name);
        const Bounds& solid = block.Bounds();
        const Bounds seen = MeshBounds(block.Owner());
        EXPECT_EQ(block.GetTransform().Position(), Vector3());
        // The block stands at the origin, so centre plus extent along z is its front face.
        EXPECT_GE(solid.Size().y, 3.0f);
        EXPECT_NEAR(solid.Size().x, seen.Size().x, 1.2f);
        // The back of a corner lies beyond the walls.
        EXPECT_NEAR(solid.Center().z + solid.Extents().z, seen.Center().z + seen.Extents().z, 0.6f);
    }
}

TEST_F(ArenaPieces, EveryDecalOfThePoolsIsLowEnoughToWalkOver)
{
    for (const auto& [environment, pool] : DecalSpawnPools())
    {
        for (const auto& [weight, name] : pool)
        {
            const SceneObject& decal = Binder::EnvironmentResources->InstantiateDecal(name).Owner();
            // A decal without a mesh would pass the height check alone, so it must also have some
            // width.
            EXPECT_GT(MeshBounds(decal).Size().x, 0.3f) << name;
            EXPECT_LT(MeshBounds(decal).Size().y, 0.5f) << name;
        }
    }
}

TEST_F(ArenaPieces, APortalShowsWhetherItIsOpen)
{
    Portal& portal = *Binder::EnvironmentResources->InstantiateEnvBlock("Portal").GetPortal();
    const auto closed = portal.GateRenderer->SharedMaterial();
    EXPECT_FALSE(portal.Fx->IsActiveSelf());

    portal.Open();
    EXPECT_TRUE(portal.Fx->IsActiveSelf());
    EXPECT_NE(portal.GateRenderer->SharedMaterial(), closed);

    portal.Close();
    EXPECT_FALSE(portal.Fx->IsActiveSelf());
    EXPECT_EQ(portal.GateRenderer->SharedMaterial(), closed);
}

/// The parameter is an episode's number.
class Arenas : public ProfileTest, public testing::WithParamInterface<int>
{
};

TEST_P(Arenas, AreClosedAndCanBeWalkedThroughHoweverTheyAreDressed)
{
    // Stops at the first seed that fails, which the trace names.
    for (unsigned seed = 0; seed < 200 && !HasFailure(); ++seed)
    {
        SCOPED_TRACE(seed);
        const DressedRoom room(GetParam(), seed);
        const Reach reach(InFrontOf(*room->Entrance), room.Area());
        EXPECT_FALSE(reach.LeadsOut());
        ExpectPortalsCanBeUsed(room, reach);
        ExpectCoinRingIsFree(reach);
        ExpectEveryNodeIsReached(room.ScanPaths(), reach);
    }
}

TEST_P(Arenas, HaveRoomForAPortalOnEverySide)
{
    const DressedRoom room(GetParam(), 1, {Direction::North, Direction::East, Direction::South, Direction::West});
    ExpectPortalsCanBeUsed(room, Reach({}, room.Area()));
}

TEST_P(Arenas, GetTheirCoverAndABlockOnEveryCornerAndPropMarker)
{
    const DressedRoom room(GetParam(), 1);
    const Environment& environment = *room->Environment;
    const std::size_t cover = environment.Type == EnvironmentType::Cave ? 2 : 1;
    // A cave with three prop markers, for example, needs 2 + 4 + 3 + 2 = 11 blocks.
    EXPECT_EQ(room->Blocks.size(), cover + 4 + environment.PropSpawnpoints().size() + 2);
    EXPECT_EQ(std::ranges::count_if(room->Blocks, &EnvBlock::IsCorner), 4);
    EXPECT_EQ(room->Entrance->GetPortal()->Direction, Direction::South);
    EXPECT_GT(room.Root().GetComponentsInChildren<Decal>().size(), 30u);
}

INSTANTIATE_TEST_SUITE_P(Episode, Arenas, testing::Values(1, 2));

} // namespace
