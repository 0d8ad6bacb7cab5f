/*
 * Keeps the path grid's marks in step with where the living characters stand. Every tick clears
 * the marks of the last one and claims the nearest node for each character again, so the list of
 * occupied nodes must hold exactly what has to be undone.
 */
#include "gameplay/room/Pather.h"

#include "gameplay/room/ActiveGameplay.h"

namespace GameLogic
{

Pather::Pather(const ActiveGameplay& room, Engine::PathGrid& pathfinder) : m_room(room), m_pathfinder(&pathfinder)
{
    // A node is listed once at most, so the list does not outgrow this.
    m_temporarilyOccupiedNodes.reserve(pathfinder.Nodes().size());
}

void Pather::TickLogic(float)
{
    FreeOccupiedNodes();
    for (const Character* character : m_room.Characters)
    {
        if (Engine::PathNode* node = character->IsDead() ? nullptr : m_pathfinder->GetNearest(character->Position()))
            OccupyNode(*node, character->IsMainHero ? NodeTagHero : NodeTagDefaultCharacter);
    }
}

void Pather::FreeOccupiedNodes()
{
    for (Engine::PathNode* node : m_temporarilyOccupiedNodes)
    {
        // Goes back to free and 0, not to earlier values, so a lasting penalty cannot be kept on
        // these nodes.
        node->Tag = NodeTagFree;
        node->Penalty = 0;
    }
    m_temporarilyOccupiedNodes.clear();
}

void Pather::OccupyNode(Engine::PathNode& node, int tag)
{
    // A node in the list has the penalty, which spares the search for all others.
    if (node.Tag != NodeTagFree || (node.Penalty == OccupiedPenalty && IsNodeTemporarilyOccupied(node)))
        return;
    node.Tag = static_cast<std::uint8_t>(tag);
    node.Penalty = OccupiedPenalty;
    m_temporarilyOccupiedNodes.push_back(&node);
}

bool Pather::IsNodeTemporarilyOccupied(const Engine::PathNode& node) const
{
    return std::ranges::find(m_temporarilyOccupiedNodes, &node) != m_temporarilyOccupiedNodes.end();
}

const std::vector<Engine::PathNode*>& Pather::GetNodeConnections(const Engine::PathNode& node)
{
    m_tempNodeConnections.clear();
    m_pathfinder->ForEachConnection(node, [this](Engine::PathNode& neighbour) { AddNodeConnection(neighbour); });
    return m_tempNodeConnections;
}

} // namespace GameLogic
