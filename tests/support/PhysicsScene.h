/*
 * Puts together a small physics world on the ground plane out of single objects, each on a named
 * layer.
 */
#pragma once

#include "engine/assets/Templates.h"
#include "engine/navigation/PathGrid.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/scene/Scene.h"

/// The pieces of a bare physics world.
namespace Engine::PhysicsScene
{

// The second coordinate of `at` becomes z: (3, 4) is placed at (3, 0, 4).
inline SceneObject& Place(std::string_view layer, Vector2 at, float yaw = 0.0f)
{
    SceneObject& object = CreateObject(std::string(layer));
    object.SetLayer(NameToLayer(layer));
    object.GetTransform().SetLocalPose({at.x, 0.0f, at.y}, Euler(0.0f, yaw, 0.0f), Vector3(1.0f));
    return object;
}

inline void AddGround(float side)
{
    // Centred half a unit down and one unit thick, so that its top lies at height 0.
    Place("Ground", {}).AddComponent<GroundCollider>().SetBox({0.0f, -0.5f, 0.0f}, {side, 1.0f, side});
}

inline BoxCollider& AddBox(Vector2 at, Vector2 size, float yaw = 0.0f)
{
    auto& box = Place("Obstacle", at, yaw).AddComponent<BoxCollider>();
    // Three units high around a centre at 1.5, so that the box stands on the ground.
    box.SetBox({0.0f, 1.5f, 0.0f}, {size.x, 3.0f, size.y});
    return box;
}

inline CapsuleMover& AddCapsule(Vector2 at, std::string_view layer = "EnemyCharacter")
{
    return Place(layer, at).AddComponent<CapsuleMover>();
}

inline PathGrid& ScanGrid(int side)
{
    auto& grid = Instantiate(LoadTemplate("Prefabs/PathGrid")).RequireComponent<PathGrid>();
    // The grid gets its size before the scan that fills it.
    grid.SetDimensions(side, side, {});
    grid.Scan();
    return grid;
}

} // namespace Engine::PhysicsScene
