#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine
{

struct PathNode
{
    Vector3 Position;
    /// Added to the cost of passing through; a step of one node costs 1000.
    std::uint32_t Penalty = 0;
    /// 0 to 31.
    std::uint8_t Tag = 0;
    /// One bit for each of the eight neighbours that can be reached from here.
    std::uint8_t Connections = 0;
    bool Walkable = false;
};

/// What one traveller makes of the nodes' tags.
struct PathRules
{
    std::uint32_t TraversableTags = ~0u;
    std::array<std::uint32_t, 32> TagPenalties{};
};

/// One flat grid of nodes for finding ways round the obstacles. Searching does not allocate.
class PathGrid final : public Component
{
public:
    float NodeSize() const { return m_nodeSize; }

    /// Nothing is walkable until the next scan.
    void SetDimensions(int width, int depth, const Vector3& center);

    /// A node is walkable when it keeps the clearance from every obstacle and belongs to the largest such region:
    /// nothing is ever sent into a pocket that it could not leave.
    void Scan();

    std::span<PathNode> Nodes() { return m_nodes; }

    /// A walkable node, also for a point off the grid; null when there is none.
    PathNode* GetNearest(const Vector3& point);

    template <typename Visit>
    void ForEachConnection(const PathNode& node, Visit&& visit)
    {
        const std::ptrdiff_t index = &node - m_nodes.data();
        for (int way = 0; way < WayCount; ++way)
        {
            if (node.Connections >> way & 1)
                visit(m_nodes[index + m_strides[way]]);
        }
    }

    /// The cheapest way: from `from`, over the nodes between, to the point of the last node that is nearest to `to`.
    /// False, with no points, when there is none.
    bool FindPath(const Vector3& from, const Vector3& to, const PathRules& rules, std::vector<Vector3>& points);

    void Describe(Fields& fields) override;

private:
    /// The four straight ways, then the four diagonal ones.
    static constexpr int WayCount = 8;

    struct Trace
    {
        std::uint32_t Search = 0;
        std::uint32_t Cost = 0;
        int Toward = -1;
        bool Closed = false;
    };

    void OnEnable() override;

    Vector2Int CellOf(int index) const { return {index % m_size.x, index / m_size.x}; }
    void MarkClearNodes();
    void Connect();
    void KeepLargestRegion();
    void FindNearestWalkables();
    bool Search(int start, int goal, const PathRules& rules);

    float m_nodeSize = 1.0f;
    float m_clearance = 1.0f;
    std::string m_obstacleLayer;

    Vector2Int m_size;
    Vector3 m_corner;
    std::array<int, WayCount> m_strides{};
    std::vector<PathNode> m_nodes;
    std::vector<int> m_nearestWalkable;

    std::vector<Trace> m_traces;
    std::vector<std::uint64_t> m_open;
    std::uint32_t m_search = 0;
};

} // namespace Engine
