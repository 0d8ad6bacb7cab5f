#pragma once

#include "core/Prelude.h"
#include "engine/navigation/PathGrid.h"

namespace GameLogic
{

class ActiveGameplay;

/// Makes paths prefer to go round characters, by marking the node under each one every step.
class Pather
{
public:
    static constexpr int NodeTagFree = 0;
    static constexpr int NodeTagDefaultCharacter = 15;
    static constexpr int NodeTagHero = 25;
    /// More than any detour.
    static constexpr std::uint32_t OccupiedPenalty = 100'000;

    Pather(const ActiveGameplay& room, Engine::PathGrid& pathfinder);

    Engine::PathGrid& Pathfinder() const { return *m_pathfinder; }

    void TickLogic(float dt);
    void FreeOccupiedNodes();
    /// The first to claim a node keeps it.
    void OccupyNode(Engine::PathNode& node, int tag);
    bool IsNodeTemporarilyOccupied(const Engine::PathNode& node) const;

    /// Valid until the next call.
    const std::vector<Engine::PathNode*>& GetNodeConnections(const Engine::PathNode& node);
    void AddNodeConnection(Engine::PathNode& node) { m_tempNodeConnections.push_back(&node); }

private:
    const ActiveGameplay& m_room;
    Handle<Engine::PathGrid> m_pathfinder;
    std::vector<Engine::PathNode*> m_tempNodeConnections;
    std::vector<Engine::PathNode*> m_temporarilyOccupiedNodes;
};

} // namespace GameLogic
