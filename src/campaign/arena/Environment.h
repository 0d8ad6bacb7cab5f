#pragma once

#include "campaign/arena/SpawnpointMarker.h"
#include "content/arena/Direction.h"
#include "engine/physics/Collider.h"

namespace GameLogic
{

/// The fixed part of an arena: its floor, its rim, and the markers for portals, corners and props.
class Environment final : public Component
{
public:
    using Markers = std::vector<SpawnpointMarker*>;

    /// It carries the floor's collider and renderer.
    SceneObject* Ground = nullptr;
    /// Holds four markers that face inward: north, east, south, west.
    Transform* PortalSpawnpointsRoot = nullptr;
    Transform* CornerSpawnpointRoot = nullptr;
    Transform* PropSpawnpointRoot = nullptr;
    std::vector<Engine::BoxCollider*> PreventDecalSpawning;
    EnvironmentType Type{};

    /// Of the ground, and always holding the origin.
    const Bounds& GameplayBounds() const { return m_gameplayBounds; }
    const Markers& PortalSpawnpoints() const { return m_portalSpawnpoints; }
    const Markers& CornerSpawnpoints() const { return m_cornerSpawnpoints; }
    const Markers& PropSpawnpoints() const { return m_propSpawnpoints; }

    /// Null when there is none.
    SpawnpointMarker* GetPortalSpawnpointForDirection(Direction direction) const;

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void ShiftFloorTexture() const;

    Bounds m_gameplayBounds;
    Markers m_portalSpawnpoints;
    Markers m_cornerSpawnpoints;
    Markers m_propSpawnpoints;
};

} // namespace GameLogic
