#pragma once

#include "engine/scene/Transform.h"

#include <string>

namespace Engine
{

/// Whether a search also looks at inactive objects below the one it starts from.
enum class Inactive
{
    Skip,
    Include,
};

/// A named node of the scene: a transform, ordered children and components. Destroying it destroys its children.
/// Make one with CreateObject or Instantiate (engine/scene/Scene.h).
class SceneObject final : public Object
{
public:
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down to here, joined by slashes.
    std::string Path() const;

    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    Transform& GetTransform() const { return m_transform; }

    bool IsActiveSelf() const { return m_activeSelf; }
    /// True when this object and all its ancestors are active.
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    /// True within a stored template, which never comes to life and serves only to be cloned.
    bool IsTemplate() const { return m_template; }

    /// A static object promises not to move, so that its meshes may be batched.
    bool IsStatic() const { return m_static; }
    void SetStatic(bool isStatic) { m_static = isStatic; }

    /// A persistent root survives scene loads.
    bool IsPersistent() const { return m_persistent; }
    void MarkPersistent() { m_persistent = true; }

    /// On an active object the component is awoken and enabled before this returns.
    template <std::derived_from<Component> T, typename... Args>
    T& AddComponent(Args&&... args)
    {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), ComponentTypeOf<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    /// In the order they were added, without the transform. Adding one invalidates the span.
    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    // Lookups find derived classes, and T may be an interface. Those that return a pointer give null for none.
    template <typename T>
    T* GetComponent() const
    {
        if constexpr (std::same_as<T, Transform>)
            return &m_transform;
        for (const auto& component : m_components)
        {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    /// Throws std::logic_error when there is none.
    template <typename T>
    T& RequireComponent() const
    {
        if (T* component = GetComponent<T>())
            return *component;
        ThrowMissingComponent();
    }

    template <typename T>
    T& GetOrAddComponent()
    {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    /// Looks here first, then at each ancestor, active or not.
    template <typename T>
    T* GetComponentInParent() const
    {
        for (const Transform* level = &m_transform; level; level = level->Parent())
        {
            if (T* component = level->Owner().GetComponent<T>())
                return component;
        }
        return nullptr;
    }

    /// Looks here first, then depth first.
    template <typename T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        T* found = GetComponent<T>();
        for (const Transform* child : m_transform.Children())
        {
            if (!found && child->Owner().IsSearched(inactive))
                found = child->Owner().GetComponentInChildren<T>(inactive);
        }
        return found;
    }

    /// Calls `visit(T&)` for each one here and below, depth first. It must not add or reparent anything.
    template <typename T, typename Visit>
    void ForEachComponentInChildren(Inactive inactive, Visit&& visit) const
    {
        ForEachComponent<T>(visit);
        for (const Transform* child : m_transform.Children())
        {
            if (child->Owner().IsSearched(inactive))
                child->Owner().ForEachComponentInChildren<T>(inactive, visit);
        }
    }

    template <typename T, typename Visit>
    void ForEachComponent(Visit&& visit) const
    {
        if constexpr (std::same_as<T, Transform>)
            visit(m_transform);
        // By index: a visitor may add components.
        for (std::size_t i = 0; i < m_components.size(); ++i)
        {
            if constexpr (std::same_as<T, Component>)
                visit(*m_components[i]);
            else if (auto* match = dynamic_cast<T*>(m_components[i].get()))
                visit(*match);
        }
    }

    template <typename T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        ForEachComponent<T>([&](T& component) { found.push_back(&component); });
        return found;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<T*> found;
        ForEachComponentInChildren<T>(inactive, [&](T& component) { found.push_back(&component); });
        return found;
    }

private:
    friend class Scene;
    friend class Transform;

    explicit SceneObject(std::string name);

    Component& Adopt(std::unique_ptr<Component> component, const ComponentType& type);
    bool IsSearched(Inactive inactive) const { return m_activeSelf || inactive == Inactive::Include; }
    [[noreturn]] void ThrowMissingComponent() const;

    std::string m_name;
    std::string m_tag = "Untagged";
    mutable Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_template = false;
    bool m_static = false;
    bool m_persistent = false;
    bool m_dying = false;
};

} // namespace Engine
