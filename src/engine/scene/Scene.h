#pragma once

#include "engine/runtime/System.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace Engine
{

/// A new, active, empty object.
SceneObject& CreateObject(std::string name, Transform* parent = nullptr);

/// Copies a template or a live object with everything below it, under the same name. References inside the copy
/// point into the copy; those that lead outside are shared. Components wake only once the whole copy stands.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr, Keep keep = Keep::Local);

/// The same, placed in world space before anything wakes.
SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

/// Copies the component's object and returns the copy's counterpart.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Transform* parent = nullptr, Keep keep = Keep::Local)
{
    return Instantiate(original.Owner(), parent, keep).template RequireComponent<T>();
}

/// At the frame's end; until then the object lives on unchanged.
void Destroy(SceneObject& object);
void Destroy(Component& component);

/// OnDisable and OnDestroy run, and handles go stale, before this returns.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);

/// All scene objects, and the calls that their components get. Reach it with GetSystem<Scene>().
class Scene final : public System
{
public:
    std::span<Transform* const> Roots() const { return m_roots; }

    /// Live objects, active or not; templates do not count.
    int ObjectCount() const;

    /// The first such component on an active object, or null. It walks the whole scene.
    template <typename T>
    T* FindComponent() const
    {
        T* found = nullptr;
        for (const Transform* root : m_roots)
        {
            if (!found && root->Owner().IsActiveSelf())
                found = root->Owner().GetComponentInChildren<T>();
        }
        return found;
    }

    /// Replaces the scene by an empty one as the next frame begins: every root that is not persistent is destroyed.
    SceneLoad LoadEmptyAsync();
    bool IsLoading() const { return m_loading; }

    /// An object of a stored template. It is in no scene and never wakes.
    SceneObject& CreateTemplateObject(std::string name, Transform* parent);

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;
    friend class Transform;
    friend SceneObject& CreateObject(std::string, Transform*);
    friend SceneObject& Instantiate(const SceneObject&, Transform*, Keep);
    friend SceneObject& Instantiate(const SceneObject&, const Vector3&, const Quaternion&, Transform*);
    friend void Destroy(SceneObject&);
    friend void Destroy(Component&);
    friend void DestroyImmediate(SceneObject&);
    friend void DestroyImmediate(Component&);

    struct Cloner;

    /// The live components that want one of the per-frame calls, in the order they were enabled.
    struct TickList
    {
        /// Null where one has left since the last tidying.
        std::vector<Component*> Members;
        bool HasGaps = false;
    };

    SceneObject& CreateDormant(std::string name, Transform* parent);
    SceneObject& CloneDormant(const SceneObject& original);
    void Place(SceneObject& dormant, Transform* parent);

    void RefreshActivity(SceneObject& object);
    static void SpreadActivity(SceneObject& object, std::vector<Component*>& affected);
    void RefreshLife(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);

    void RunTick(Tick tick);
    void CloseGaps(Tick tick);
    void StartNewcomers();
    void Broadcast(const std::function<void(Component&)>& notice);

    void FinishLoading();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void SayLastWords(Component& component);
    void Bury(SceneObject& object);
    void DestroyDoomed();
    void DestroyEverything();

    // Objects own their children; these two own the roots.
    std::vector<Transform*> m_roots;
    std::vector<Transform*> m_templateRoots;

    std::array<TickList, TickCount> m_tickLists;
    std::vector<Handle<Component>> m_unstarted;
    /// A stack, since the calls that a change of activity makes can change more.
    std::vector<Component*> m_affected;

    std::vector<Handle<SceneObject>> m_doomedObjects;
    std::vector<Handle<Component>> m_doomedComponents;
    std::vector<std::unique_ptr<Object>> m_graveyard;
    bool m_loading = false;
};

} // namespace Engine
