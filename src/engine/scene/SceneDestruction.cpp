/*
 * Takes objects and components out of the scene in stages. Destroy only queues a handle for
 * DestroyDoomed, while DestroyImmediate acts at once. Either way components are disabled and told
 * first, then handles go stale, and the memory waits in the graveyard until DestroyDoomed frees
 * it.
 */
#include "engine/runtime/Log.h"
#include "engine/scene/Scene.h"

namespace Engine
{
namespace
{

// Handles, because destroying one root may destroy others in the list or change m_roots itself.
std::vector<Handle<SceneObject>> HandlesOf(std::span<Transform* const> transforms)
{
    std::vector<Handle<SceneObject>> handles;
    for (const Transform* transform : transforms)
        handles.emplace_back(&transform->Owner());
    return handles;
}

} // namespace

void Destroy(SceneObject& object)
{
    GetSystem<Scene>().m_doomedObjects.emplace_back(&object);
}

void Destroy(Component& component)
{
    GetSystem<Scene>().m_doomedComponents.emplace_back(&component);
}

void DestroyImmediate(SceneObject& object)
{
    GetSystem<Scene>().DestroyNow(object);
}

void DestroyImmediate(Component& component)
{
    GetSystem<Scene>().DestroyNow(component);
}

SceneLoad Scene::LoadEmptyAsync()
{
    m_loading = true;
    return {};
}

void Scene::FinishLoading()
{
    // Cleared first, so that a load requested during this teardown waits for the next call.
    if (!std::exchange(m_loading, false))
        return;
    for (const Handle<SceneObject>& root : HandlesOf(m_roots))
    {
        if (root && !root->IsPersistent())
            DestroyNow(*root);
    }
}

void Scene::DestroyNow(SceneObject& object)
{
    // The mark makes RefreshActivity switch off the whole tree, and turns away a second call made
    // from OnDestroy.
    if (std::exchange(object.m_dying, true))
        return;

    // The whole tree is disabled, then the whole tree is told, and only then do the handles go stale.
    RefreshActivity(object);
    for (Component* component : object.GetComponentsInChildren<Component>(Inactive::Include))
        SayLastWords(*component);
    Bury(object);

    Transform* parent = object.m_transform.Parent();
    object.m_transform.Detach();
    m_graveyard.emplace_back(&object);
    if (parent && !parent->IsDestroyed())
        parent->NotifyChildrenChanged();
}

void Scene::DestroyNow(Component& component)
{
    // The transform is a member of its object and not in m_components, so it has no pointer to
    // hand to the graveyard.
    if (&component == &component.GetTransform())
        return Log::Error("The transform of \"" + component.Owner().Path() + "\" goes only with its object.");
    if (component.m_dying)
        return;
    SayLastWords(component);
    component.Retire();

    auto& siblings = component.Owner().m_components;
    // Looked up only now, since OnDestroy may have added or removed siblings.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    m_graveyard.push_back(std::move(*place));
    siblings.erase(place);
}

void Scene::SayLastWords(Component& component)
{
    if (std::exchange(component.m_dying, true))
        return;
    // With m_dying set this disables a live component, so OnDisable precedes OnDestroy; one that
    // never woke gets neither.
    RefreshLife(component);
    if (component.m_awake)
        Guarded([&] { component.OnDestroy(); });
    component.WatchTransform(false);
}

void Scene::Bury(SceneObject& object)
{
    object.m_dying = true;
    object.Retire();
    object.m_transform.Retire();
    for (const auto& component : object.m_components)
        component->Retire();
    for (Transform* child : object.m_transform.Children())
        Bury(child->Owner());
}

void Scene::DestroyDoomed()
{
    // Last words and destructors may doom more.
    while (!m_doomedComponents.empty() || !m_doomedObjects.empty() || !m_graveyard.empty())
    {
        // Swapped out, so that components doomed meanwhile land in a fresh list and not in the one
        // being walked.
        for (const Handle<Component>& component : std::exchange(m_doomedComponents, {}))
        {
            if (component)
                DestroyNow(*component);
        }
        for (const Handle<SceneObject>& object : std::exchange(m_doomedObjects, {}))
        {
            if (object)
                DestroyNow(*object);
        }
        std::exchange(m_graveyard, {}).clear();
    }
}

void Scene::DestroyEverything()
{
    // Newest first: what was made later tends to lean on what was made earlier.
    while (!m_roots.empty())
        DestroyNow(m_roots.back()->Owner());
    DestroyDoomed();
    // Templates go only after the roots taken down above have been freed.
    while (!m_templateRoots.empty())
        DestroyNow(m_templateRoots.back()->Owner());
    DestroyDoomed();
}

} // namespace Engine
