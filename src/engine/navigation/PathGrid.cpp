/*
 * Decides which cells of a flat grid are free, links them to their neighbours and finds cheapest
 * ways over them with A*. SetDimensions must run first to size the arrays; Scan then fills them in
 * passes that build on one another. FindPath turns both points into nodes through the table of
 * nearest walkable nodes, lets Search leave a trail in m_traces and follows it. Scanning writes
 * every node anew, so tags and penalties have to be set after it.
 */
#include "engine/navigation/PathGrid.h"

#include "engine/assets/Fields.h"
#include "engine/navigation/PathRequester.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine
{
namespace
{

// Connections and m_strides use this order for their bits and entries, and Search takes any way
// below 4 as straight.
constexpr std::array<Vector2Int, 8> Ways{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
constexpr std::uint32_t StraightCost = 1000;
constexpr std::uint32_t DiagonalCost = 1414;

// The larger offset counts the steps and the smaller one how many are diagonal: (3, -1) costs 3 *
// 1000 + 414 = 3414, which is two straight steps and a diagonal one. Penalties only add to this,
// so it never overestimates.
std::uint32_t CostOverOpenGround(Vector2Int offset)
{
    const Vector2Int steps = glm::abs(offset);
    return StraightCost * std::max(steps.x, steps.y) + (DiagonalCost - StraightCost) * std::min(steps.x, steps.y);
}

/// An entry of the open list: the cheapest estimate first and, among equals, the one nearest its goal.
constexpr int IndexBits = 20;
// The estimate fills the upper 32 bits, the remaining cost in units of 256 the next 12, and the
// index the lowest 20, so comparing plain integers gives the order. The cap keeps a long remainder
// from spilling into the estimate.
std::uint64_t OpenEntry(std::uint32_t cost, std::uint32_t remaining, int index)
{
    return std::uint64_t{cost + remaining} << 32 | std::min(remaining >> 8, 0xfffu) << IndexBits | index;
}

} // namespace

REGISTER_COMPONENT(PathGrid);

void PathGrid::Describe(Fields& fields)
{
    fields("NodeSize", m_nodeSize);
    fields("Clearance", m_clearance);
    fields("ObstacleLayer", m_obstacleLayer);
}

void PathGrid::OnEnable()
{
    GetSystem<PathQueue>().UseGrid(*this);
}

void PathGrid::SetDimensions(int width, int depth, const Vector3& center)
{
    // At most 1024 by 1024, whose indices just fit into the 20 bits of an open entry.
    m_size = glm::clamp(Vector2Int(width, depth), 1, 1 << IndexBits / 2);
    m_corner = center - Vector3(m_size.x, 0.0f, m_size.y) * (m_nodeSize * 0.5f);
    m_nodes.assign(m_size.x * m_size.y, {});
    m_nearestWalkable.assign(m_nodes.size(), -1);
    m_traces.assign(m_nodes.size(), {});
    // A node is expanded once at most and pushes up to eight entries, so the heap never outgrows
    // this.
    m_open.reserve(m_nodes.size() * WayCount);
    for (int way = 0; way < WayCount; ++way)
        m_strides[way] = Ways[way].y * m_size.x + Ways[way].x;
}

void PathGrid::Scan()
{
    // The order matters: links need the clear nodes, regions need the links, and the nearest nodes
    // must be looked up only once the pockets are gone.
    MarkClearNodes();
    Connect();
    KeepLargestRegion();
    FindNearestWalkables();
}

void PathGrid::MarkClearNodes()
{
    const LayerMask obstacles = LayerBit(NameToLayer(m_obstacleLayer));
    for (int index = 0; index < std::ssize(m_nodes); ++index)
    {
        const Vector2 offset = (Vector2(CellOf(index)) + 0.5f) * m_nodeSize;
        const Vector3 position = m_corner + Vector3(offset.x, 0.0f, offset.y);
        const auto isTooClose = [&](const Shape* shape)
        { return shape->ContactWith(FromAbove(position)).Distance < m_clearance; };
        const bool clear =
            std::ranges::none_of(Physics().ShapesNear(FromAbove(position), m_clearance, obstacles), isTooClose);
        // This also zeroes the connections, which Connect relies on because it only adds bits.
        m_nodes[index] = {.Position = position, .Walkable = clear};
    }
}

void PathGrid::Connect()
{
    const auto isWalkable = [&](int x, int y)
    { return x >= 0 && y >= 0 && x < m_size.x && y < m_size.y && m_nodes[y * m_size.x + x].Walkable; };

    for (int index = 0; index < std::ssize(m_nodes); ++index)
    {
        const Vector2Int from = CellOf(index);
        for (int way = 0; way < WayCount && m_nodes[index].Walkable; ++way)
        {
            // A diagonal step may not cut a corner.
            const Vector2Int to = from + Ways[way];
            // For a straight step the side tests repeat the two ends. From (2, 2) to (3, 3), both
            // (3, 2) and (2, 3) must be free. The rule reads the same from either end, so links
            // are mutual and Search may walk them backwards.
            if (isWalkable(to.x, to.y) && isWalkable(to.x, from.y) && isWalkable(from.x, to.y))
                m_nodes[index].Connections |= 1 << way;
        }
    }
}

void PathGrid::KeepLargestRegion()
{
    std::vector<PathNode*> largest;
    for (PathNode& seed : m_nodes)
    {
        std::vector<PathNode*> region;
        const auto claim = [&](PathNode& node)
        {
            // Walkable doubles as the mark for nodes not yet visited, so each joins one region
            // only. It is given back to the largest region below.
            if (std::exchange(node.Walkable, false))
                region.push_back(&node);
        };
        claim(seed);
        // The region grows while it is walked, hence the index instead of an iterator.
        for (std::size_t i = 0; i < region.size(); ++i)
            ForEachConnection(*region[i], claim);
        if (region.size() > largest.size())
            largest = std::move(region);
    }

    for (PathNode* node : largest)
        node->Walkable = true;
    for (PathNode& node : m_nodes)
        node.Connections = node.Walkable ? node.Connections : 0;
}

void PathGrid::FindNearestWalkables()
{
    for (int index = 0; index < std::ssize(m_nodes); ++index)
    {
        m_nearestWalkable[index] = m_nodes[index].Walkable ? index : -1;
        float best = Infinity;
        for (int other = 0; other < std::ssize(m_nodes) && !m_nodes[index].Walkable; ++other)
        {
            const float sqrDistance = SqrLength(m_nodes[other].Position - m_nodes[index].Position);
            // Of equally near nodes, the one with the lowest index wins.
            if (m_nodes[other].Walkable && sqrDistance < best)
            {
                best = sqrDistance;
                m_nearestWalkable[index] = other;
            }
        }
    }
}

PathNode* PathGrid::GetNearest(const Vector3& point)
{
    if (m_nodes.empty())
        return nullptr;
    // Clamping comes before the cut to whole numbers: on a grid 10 wide, 3.7 falls in column 3 and
    // 12 in column 9.
    const Vector2Int cell(glm::clamp(FromAbove(point - m_corner) / m_nodeSize, Vector2(0.0f), Vector2(m_size - 1)));
    const int index = m_nearestWalkable[cell.y * m_size.x + cell.x];
    return index < 0 ? nullptr : &m_nodes[index];
}

bool PathGrid::FindPath(const Vector3& from, const Vector3& to, const PathRules& rules, std::vector<Vector3>& points)
{
    points.clear();
    const PathNode* first = GetNearest(from);
    const PathNode* last = GetNearest(to);
    // Testing one end for null is enough, since the table holds -1 either everywhere or nowhere.
    if (!first || !(rules.TraversableTags >> last->Tag & 1))
        return false;
    const int start = static_cast<int>(first - m_nodes.data());
    const int goal = static_cast<int>(last - m_nodes.data());
    if (!Search(start, goal, rules))
        return false;

    points.emplace_back(from.x, m_corner.y, from.z);
    // The search ran from the goal, so the trail already leads forward. When both ends share a
    // node it is empty, and only the two end points remain.
    for (int index = m_traces[start].Toward; index >= 0 && index != goal; index = m_traces[index].Toward)
        points.push_back(m_nodes[index].Position);
    const Vector3 half(m_nodeSize * 0.5f, 0.0f, m_nodeSize * 0.5f);
    points.push_back(glm::clamp(to, last->Position - half, last->Position + half));
    return true;
}

// A* from the goal back to the start. Both ends are on every way, so their own penalties are left out: they would
// only make the search try every free node first.
bool PathGrid::Search(int start, int goal, const PathRules& rules)
{
    const Vector2Int startCell = CellOf(start);
    // A new number makes the traces of earlier searches stale without clearing them.
    m_traces[goal] = {.Search = ++m_search};
    m_open.assign(1, OpenEntry(0, 0, goal));
    while (!m_open.empty())
    {
        std::ranges::pop_heap(m_open, std::greater());
        const int index = static_cast<int>(m_open.back() & ((1u << IndexBits) - 1));
        m_open.pop_back();
        if (index == start)
            return true;
        // A node is pushed again when a cheaper way to it turns up; its older entries are skipped
        // here.
        if (std::exchange(m_traces[index].Closed, true))
            continue;

        const Vector2Int toStart = startCell - CellOf(index);
        for (unsigned ways = m_nodes[index].Connections; ways != 0; ways &= ways - 1)
        {
            const int way = std::countr_zero(ways);
            const int next = index + m_strides[way];
            const PathNode& node = m_nodes[next];
            const std::uint32_t penalty = next == start ? 0 : node.Penalty + rules.TagPenalties[node.Tag];
            const std::uint32_t cost = m_traces[index].Cost + (way < 4 ? StraightCost : DiagonalCost) + penalty;
            Trace& trace = m_traces[next];
            // The start is let through whatever its tag, so a traveller standing on forbidden
            // ground can still leave it.
            if ((trace.Search == m_search && trace.Cost <= cost) ||
                !(next == start || (rules.TraversableTags >> node.Tag & 1)))
                continue;
            trace = {m_search, cost, index};
            m_open.push_back(OpenEntry(cost, CostOverOpenGround(toStart - Ways[way]), next));
            std::ranges::push_heap(m_open, std::greater());
        }
    }
    return false;
}

} // namespace Engine
