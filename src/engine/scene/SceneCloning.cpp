/*
 * Copies an object tree in two passes. The first builds the objects and components and maps each
 * original to its twin; the second copies the fields, with that map at hand for references. The
 * copy stays dormant until Place, so its components wake with their fields and pose already set.
 */
#include "engine/assets/Fields.h"
#include "engine/scene/Scene.h"

namespace Engine
{

/// Copies the objects and components first and the fields after, when every reference has somewhere to point.
struct Scene::Cloner
{
    Scene& Into;
    CloneMap Copies;
    std::vector<std::pair<Component*, Component*>> Components;

    SceneObject& CopyTree(const SceneObject& original, Transform* parent)
    {
        SceneObject& copy = Into.CreateDormant(original.m_name, parent);
        // The template and persistent marks are left behind, so a copy of a template can wake.
        copy.m_tag = original.m_tag;
        copy.m_layer = original.m_layer;
        copy.m_static = original.m_static;
        copy.m_activeSelf = original.m_activeSelf;
        const Transform& place = original.m_transform;
        copy.m_transform.SetLocalPose(place.LocalPosition(), place.LocalRotation(), place.LocalScale());
        Copies.emplace(&original, &copy);
        Copies.emplace(&place, &copy.m_transform);

        for (const auto& component : original.m_components)
        {
            Component& twin = copy.AddComponent(*component->m_type);
            // AddComponent has not woken the twin, since the copy is still inactive, so this
            // setting counts from the first wake.
            twin.m_enabled = component->m_enabled;
            Copies.emplace(component.get(), &twin);
            Components.emplace_back(component.get(), &twin);
        }
        for (const Transform* child : place.Children())
            CopyTree(child->Owner(), &copy.m_transform);
        return copy;
    }

    void CopyFields() const
    {
        for (const auto& [original, twin] : Components)
            Fields::Of(*twin).CopyFrom(Fields::Of(*original), Copies);
    }
};

SceneObject& Scene::CloneDormant(const SceneObject& original)
{
    Cloner cloner{*this};
    // Built without a parent, so that cloning an object into its own subtree does not walk into
    // the growing copy.
    SceneObject& copy = cloner.CopyTree(original, nullptr);
    cloner.CopyFields();
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent, Keep keep)
{
    Scene& scene = GetSystem<Scene>();
    SceneObject& copy = scene.CloneDormant(original);
    if (keep == Keep::World)
    {
        const Transform& place = original.GetTransform();
        // While the copy is a root its local pose is its world pose, so the original's world
        // values go in unchanged.
        copy.GetTransform().SetLocalPose(place.Position(), place.Rotation(), place.WorldScale());
        copy.GetTransform().SetParent(parent, Keep::World);
    }
    scene.Place(copy, parent);
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent)
{
    Scene& scene = GetSystem<Scene>();
    SceneObject& copy = scene.CloneDormant(original);
    // With an unrotated, unscaled parent at x = 10, a world x of 12 becomes a local 2.
    copy.GetTransform().SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy.GetTransform().SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
    scene.Place(copy, parent);
    return copy;
}

} // namespace Engine
