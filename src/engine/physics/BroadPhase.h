#pragma once

#include "engine/math/Vector.h"

#include <utility>
#include <vector>

namespace Engine
{

/// Which bodies lie near which place: a square of cells that repeats across the ground plane. Once it has been as
/// full as it gets, nothing here allocates.
class BroadPhase
{
public:
    static constexpr float CellSize = 2.0f;

    /// Both corners included; empty to begin with.
    struct Cells
    {
        Vector2Int Min{0};
        Vector2Int Max{-1};

        bool operator==(const Cells&) const = default;
    };

    static Cells Covering(Vector2 min, Vector2 max)
    {
        const Vector2Int first = CellOf(min);
        return {first, glm::min(CellOf(max), first + (Side - 1))};
    }

    /// Makes room for that many bodies of a character's size.
    void Reserve(std::size_t bodies) { m_links.reserve(bodies * 9); }

    void Insert(int body, const Cells& cells)
    {
        ForEachCell(cells,
                    [&](int& head)
                    {
                        if (m_firstSpare < 0)
                            m_links.push_back({-1, std::exchange(m_firstSpare, static_cast<int>(m_links.size()))});
                        const int link = std::exchange(m_firstSpare, m_links[m_firstSpare].Next);
                        m_links[link] = {body, std::exchange(head, link)};
                    });
    }

    void Remove(int body, const Cells& cells)
    {
        ForEachCell(cells,
                    [&](int& head)
                    {
                        int* toLink = &head;
                        while (m_links[*toLink].Body != body)
                            toLink = &m_links[*toLink].Next;
                        const int link = std::exchange(*toLink, m_links[*toLink].Next);
                        m_links[link].Next = std::exchange(m_firstSpare, link);
                    });
    }

    /// A body that lies in several of the cells is visited once for each.
    template <typename Visit>
    void ForEachBody(const Cells& cells, Visit&& visit)
    {
        ForEachCell(cells,
                    [&](int head)
                    {
                        for (int link = head; link >= 0; link = m_links[link].Next)
                            visit(m_links[link].Body);
                    });
    }

private:
    static constexpr int Side = 64;

    struct Link
    {
        int Body;
        int Next;
    };

    static Vector2Int CellOf(Vector2 point)
    {
        // Shifted to where truncating is rounding down.
        constexpr float Limit = 65536.0f;
        return Vector2Int(glm::clamp(point / CellSize, -Limit, Limit) + Limit);
    }

    template <typename Visit>
    void ForEachCell(const Cells& cells, Visit&& visit)
    {
        for (int y = cells.Min.y; y <= cells.Max.y; ++y)
        {
            for (int x = cells.Min.x; x <= cells.Max.x; ++x)
                visit(m_heads[(y & (Side - 1)) * Side + (x & (Side - 1))]);
        }
    }

    std::vector<int> m_heads = std::vector<int>(Side * Side, -1);
    std::vector<Link> m_links;
    int m_firstSpare = -1;
};

} // namespace Engine
