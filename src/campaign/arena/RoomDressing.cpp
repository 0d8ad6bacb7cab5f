/*
 * Furnishes a room in two stages that share one random source. BlockPlacer turns markers into
 * blocks and records each in the arena; DecalStrewer then scatters decals along the edges, around
 * the recorded blocks and over the middle. Blocks must come first, because the decals are placed
 * by their positions. The order of the draws matters as well: moving a pass changes what a given
 * random sequence builds.
 */
#include "campaign/arena/RoomDressing.h"

#include "campaign/arena/ArenaResources.h"
#include "content/arena/ConfigEnvironment.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "core/layers/EngineUtils.h"
#include "core/math/MathUtil.h"
#include "core/random/Picks.h"
#include "core/settings/Layers.h"
#include "gameplay/layer/Binder.h"

namespace GameLogic
{
namespace
{

using namespace Config::ConfigEnvironment;
using namespace App::LangUtil;

Quaternion RandomYaw(App::IRandom& random)
{
    return Engine::Euler(0.0f, random.Range(0.0f, 360.0f), 0.0f);
}

// Stands blocks on markers, one method for each kind. Each of them switches its marker root off
// once the markers have been used.
class BlockPlacer
{
public:
    BlockPlacer(Arena& arena, App::IRandom& random)
        : m_arena(arena), m_environment(*arena.Environment), m_random(random)
    {
    }

    /// Of each category only so many, on markers taken at random.
    void PlaceLayout(const RoomLayout& layout)
    {
        App::OrderedDict<EnvBlockCategory, int> remaining;
        // The number for each category is drawn once, by weight, before a marker is looked at.
        for (const auto& [category, counts] : EnvBlockSpawnCounts()[m_environment.Type])
            remaining.Add(category, GetKeyFromListWithWeights(counts, m_random));

        std::vector<SpawnpointMarker*> markers = layout.GetEnvBlockSpawnpoints();
        for (const SpawnpointMarker* marker : Shuffle(markers, m_random))
        {
            // A draw that yields no block leaves the count alone, so a later marker can still use
            // it. With 2 left and five markers of the category, the first two that yield a block
            // use it up.
            if (int& left = remaining[marker->Category()]; left > 0 && PlaceAnyOf(marker->Category(), *marker))
                --left;
        }
        App::EngineUtils::SetActive(layout.EnvBlockSpawnpoints, false);
    }

    void PlaceCorners()
    {
        for (const SpawnpointMarker* marker : m_environment.CornerSpawnpoints())
        {
            if (EnvBlock* block = PlaceAnyOf(EnvBlockCategory::Corner, *marker))
                block->IsCorner = true;
        }
        App::EngineUtils::SetActive(m_environment.CornerSpawnpointRoot, false);
    }

    void PlaceProps()
    {
        for (const SpawnpointMarker* marker : m_environment.PropSpawnpoints())
            PlaceAnyOf(marker->Category(), *marker);
        App::EngineUtils::SetActive(m_environment.PropSpawnpointRoot, false);
    }

    void PlacePortals(const std::vector<Direction>& sides)
    {
        for (const Direction side : sides)
        {
            const SpawnpointMarker* marker = m_environment.GetPortalSpawnpointForDirection(side);
            if (!marker)
                throw Engine::AssetError(
                    fmt::format("{}: no portal marker for {}", m_environment.Owner().Name(), EnumName(side)));
            EnvBlock& block = Place("Portal", *marker);
            auto& portal = block.Owner().RequireComponent<Portal>();
            block.IsPortal = true;
            portal.Direction = side;
            // The first portal placed becomes the entrance, so the order of the sides decides: for
            // south, then north, it is south.
            portal.IsEntrance = !m_arena.Entrance;
            if (portal.IsEntrance)
                m_arena.Entrance = &block;
        }
        App::EngineUtils::SetActive(m_environment.PortalSpawnpointsRoot, false);
    }

private:
    /// Null when the pool has nothing of any weight.
    EnvBlock* PlaceAnyOf(EnvBlockCategory category, const SpawnpointMarker& marker)
    {
        // An empty id means that nothing was drawn; it must not reach Place, which would look for
        // a template of that name.
        const std::string id =
            GetRandomValueFromListWithWeights(EnvBlockSpawnPools()[m_environment.Type][category], m_random);
        return id.empty() ? nullptr : &Place(id, marker);
    }

    EnvBlock& Place(std::string_view id, const SpawnpointMarker& marker)
    {
        EnvBlock& block = Binder::EnvironmentResources->InstantiateEnvBlock(id);
        Transform& transform = block.GetTransform();
        // Joins the environment first; the position and rotation set next are in world space, like
        // the marker's.
        transform.SetParent(&m_environment.GetTransform(), Keep::World);
        transform.SetPosition(marker.GetTransform().Position());
        if (!block.LockRotation)
            transform.SetRotation(marker.RandomRotation ? RandomYaw(m_random) : marker.GetTransform().Rotation());
        App::SceneObjectExtensions::SetLayerRecursively(block.Owner(), App::Layers::Get().Obstacle);
        return *m_arena.Blocks.emplace_back(&block);
    }

    Arena& m_arena;
    Environment& m_environment;
    App::IRandom& m_random;
};

// Scatters decals by repeated attempts, many of which may fail. The accepted points are shared by
// all passes, so earlier passes claim their space first and the middle gets what is left.
class DecalStrewer
{
public:
    DecalStrewer(const Environment& environment, App::IRandom& random)
        : m_environment(environment),
          m_random(random),
          m_extents(Engine::FromAbove(environment.GameplayBounds().Extents()))
    {
    }

    void StrewAlongEdges()
    {
        // With half-sizes of 10 by 8 and an edge distance of 1, the rows lie at 7 and -7 on one
        // axis, and at 9 and -9 on the other.
        const Vector2 inset = m_extents - DecalDistanceFromEdge;
        StrewRow(0, inset.y);
        StrewRow(1, inset.x);
        StrewRow(0, -inset.y);
        StrewRow(1, -inset.x);
    }

    void StrewAround(const EnvBlock& block)
    {
        constexpr std::array<Vector2, 8> Compass{
            {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
        const Vector2 center = Engine::FromAbove(block.GetTransform().Position() + block.Bounds().Center());
        // Half the block's size plus a margin: extents of 1 by 2 and a margin of 0.5 give 1.5 by
        // 2.5. The diagonal entries of Compass then land on the corners of that larger rectangle,
        // and the others on the middles of its sides.
        const Vector2 reach = Engine::FromAbove(block.Bounds().Extents()) + DecalDistanceFromEnvBlocks;
        for (std::size_t i = 0; i < Compass.size(); ++i)
        {
            if (const Decal* decal = TrySpawnDecal(center + Compass[i] * reach))
                decal->Owner().SetName(fmt::format("{}_{}_{}", decal->Owner().Name(), block.Owner().Name(), i));
        }
    }

    void StrewMiddle()
    {
        // Keeps the extra attempts within about two thirds of the way to each edge.
        const Vector2 reach = m_extents * 0.666f;
        for (int i = 0; i < DecalRandomExtraMiddleAttempts; ++i)
        {
            const float x = m_random.Range(-reach.x, reach.x);
            TrySpawnDecal({x, m_random.Range(-reach.y, reach.y)});
        }
    }

private:
    static constexpr float Height = 0.01f;
    // The least distance between two decals' points, whatever their scale.
    static constexpr float Spacing = 1.5f;

    /// A row starts further inside one end than it stops inside the other.
    void StrewRow(int axis, float across)
    {
        const float last = m_extents[axis] - DecalEdgeInterval;
        // With a half-length of 10, an edge distance of 1 and an interval of 2, last is 8 and the
        // attempts run from -7 to 7, eight in all. When the floor is too short, the start lies
        // beyond last and the row stays empty.
        for (float along = DecalDistanceFromEdge - last; along <= last; along += DecalEdgeInterval)
            TrySpawnDecal(axis == 0 ? Vector2(along, across) : Vector2(across, along));
    }

    // Null when the chance fails, the point is too near another decal, or the decal would touch a
    // forbidden box. The cheap tests come first, so a copy is made only for a point that passed
    // them.
    Decal* TrySpawnDecal(Vector2 around)
    {
        if (!App::MathUtil::Proc01(DecalSpawnChance, m_random))
            return nullptr;
        const Vector3 offset = m_random.InsideUnitCircleXz();
        // The offset is at most one long, so the point stays within DecalPosRandomOffset of the
        // place asked for. A negative factor merely flips its direction.
        const Vector3 point =
            Vector3(around.x, Height, around.y) + offset * m_random.Range(-DecalPosRandomOffset, DecalPosRandomOffset);
        if (std::ranges::any_of(m_taken, [&](const Vector3& other) { return Distance(other, point) < Spacing; }))
            return nullptr;

        const std::string id = GetRandomValueFromListWithWeights(DecalSpawnPools()[m_environment.Type], m_random);
        Decal& decal = Binder::EnvironmentResources->InstantiateDecal(id);
        const Quaternion yaw = RandomYaw(m_random);
        // The new copy has no parent yet, so this local pose is also its world pose, and joining
        // the environment keeps it.
        decal.GetTransform().SetLocalPose(point, yaw, Vector3(decal.ScaleRange.GetRandom(m_random)));
        decal.GetTransform().SetParent(&m_environment.GetTransform(), Keep::World);
        // Has to follow the final pose, since the test below compares world boxes.
        decal.CalculateBounds();

        const auto blocks = [&](const Engine::BoxCollider* box)
        { return box->WorldBounds().Intersects(decal.Bounds()); };
        if (std::ranges::any_of(m_environment.PreventDecalSpawning, blocks))
        {
            Engine::DestroyImmediate(decal.Owner());
            return nullptr;
        }
        // Only decals that stay are recorded; a rejected one does not block its neighbourhood.
        m_taken.push_back(point);
        return &decal;
    }

    const Environment& m_environment;
    App::IRandom& m_random;
    Vector2 m_extents;
    std::vector<Vector3> m_taken;
};

} // namespace

Arena DressRoom(Environment& environment, const EpisodeTemplate& episode, const RoomInstance& room,
                App::IRandom& random)
{
    Arena arena{&environment};
    BlockPlacer blocks(arena, random);
    blocks.PlaceLayout(
        Binder::RoomLayoutResources->InstantiateRoomLayout(GetRandomValueFromList(episode.LayoutPool, random)));
    blocks.PlaceCorners();
    blocks.PlaceProps();
    blocks.PlacePortals(room.Portals);

    DecalStrewer decals(environment, random);
    decals.StrewAlongEdges();
    for (const EnvBlock* block : arena.Blocks)
    {
        // Portals and corners get no ring of decals, nor do blocks that are switched off.
        if (block->Owner().IsActiveSelf() && !block->IsPortal && !block->IsCorner)
            decals.StrewAround(*block);
    }
    decals.StrewMiddle();
    return arena;
}

} // namespace GameLogic
