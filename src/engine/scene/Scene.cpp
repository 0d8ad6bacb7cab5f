/*
 * Creates scene objects, keeps their activity up to date and makes the calls their components
 * receive. A change of activity first settles the flags of a subtree, then takes the affected
 * components through waking, enabling or disabling. Enabling enters a component in the lists that
 * the ticks walk, and disabling blanks its entries there. A tick starts newly enabled components,
 * closes the blanks and then calls the members in order.
 */
#include "engine/scene/Scene.h"

#include "engine/runtime/Log.h"

namespace Engine
{
namespace
{

int CountObjects(std::span<Transform* const> level)
{
    int count = 0;
    for (const Transform* transform : level)
        count += 1 + CountObjects(transform->Children());
    return count;
}

} // namespace

SceneObject& CreateObject(std::string name, Transform* parent)
{
    Scene& scene = GetSystem<Scene>();
    SceneObject& object = scene.CreateDormant(std::move(name), nullptr);
    scene.Place(object, parent);
    return object;
}

int Scene::ObjectCount() const
{
    return CountObjects(m_roots);
}

SceneObject& Scene::CreateTemplateObject(std::string name, Transform* parent)
{
    auto* object = new SceneObject(std::move(name));
    object->m_template = true;
    object->m_transform.Attach(parent);
    return *object;
}

SceneObject& Scene::CreateDormant(std::string name, Transform* parent)
{
    auto* object = new SceneObject(std::move(name));
    object->m_transform.Attach(parent);
    return *object;
}

void Scene::Place(SceneObject& dormant, Transform* parent)
{
    if (parent)
        dormant.m_transform.SetParent(parent);
    else
        RefreshActivity(dormant);
}

void Scene::RefreshActivity(SceneObject& object)
{
    // Every flag is settled before the first call, so that no component sees a half-switched tree.
    const std::size_t first = m_affected.size();
    SpreadActivity(object, m_affected);
    // These calls may nest another refresh, which works above this range and trims back to it:
    // with 3 entries here, it uses index 3 onward. Indexing survives the regrowth that this can
    // cause.
    for (std::size_t i = first, end = m_affected.size(); i < end; ++i)
        RefreshLife(*m_affected[i]);
    m_affected.resize(first);
}

void Scene::SpreadActivity(SceneObject& object, std::vector<Component*>& affected)
{
    const Transform* parent = object.m_transform.Parent();
    const bool active = object.m_activeSelf && !object.m_template && !object.m_dying &&
                        (!parent || parent->Owner().m_activeInHierarchy);
    // An unchanged flag means the subtree below is unchanged too: switching off a child of an
    // inactive parent stops here.
    if (std::exchange(object.m_activeInHierarchy, active) == active)
        return;
    for (const auto& component : object.m_components)
        affected.push_back(component.get());
    for (Transform* child : object.m_transform.Children())
        SpreadActivity(child->Owner(), affected);
}

// Any of these calls may change the component's state again, so each step tests afresh.
void Scene::RefreshLife(Component& component)
{
    const auto isPresent = [&] { return component.Owner().m_activeInHierarchy && !component.m_dying; };
    if (!isPresent())
        component.StopAllRoutines();
    else if (!std::exchange(component.m_awake, true))
        Guarded([&] { component.Awake(); });

    // An Awake that deactivates its own object leaves this false, and OnEnable is not called.
    const bool live = isPresent() && component.m_enabled;
    if (live && !component.m_live)
        Enable(component);
    else if (!live && component.m_live)
        Disable(component);
}

void Scene::Enable(Component& component)
{
    // The flag and the tick slots are set before OnEnable, which may itself lead to Disable and
    // needs them in place.
    component.m_live = true;
    for (std::size_t tick = 0; tick < TickCount; ++tick)
    {
        if (!component.m_type->Ticks[tick])
            continue;
        component.m_tickSlots[tick] = static_cast<std::uint32_t>(m_tickLists[tick].Members.size());
        m_tickLists[tick].Members.push_back(&component);
    }
    // Enabling twice before the start queues it twice; m_started still allows only one Start.
    if (!component.m_started)
        m_unstarted.emplace_back(&component);
    Guarded([&] { component.OnEnable(); });
}

void Scene::Disable(Component& component)
{
    component.m_live = false;
    for (std::size_t tick = 0; tick < TickCount; ++tick)
    {
        if (!component.m_type->Ticks[tick])
            continue;
        // Blanked, not erased, so that a running tick and the other members' slots keep their
        // indices.
        m_tickLists[tick].Members[component.m_tickSlots[tick]] = nullptr;
        m_tickLists[tick].HasGaps = true;
    }
    Guarded([&] { component.OnDisable(); });
}

void Scene::RunTick(Tick tick)
{
    static constexpr std::array Calls{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    const auto index = static_cast<std::size_t>(tick);

    StartNewcomers();
    CloseGaps(tick);
    // A component that is enabled on the way joins at the end, and gets this call next time.
    const std::vector<Component*>& members = m_tickLists[index].Members;
    for (std::size_t i = 0, count = members.size(); i < count; ++i)
    {
        if (Component* component = members[i])
            Guarded([&] { (component->*Calls[index])(); });
    }
}

void Scene::CloseGaps(Tick tick)
{
    const auto index = static_cast<std::size_t>(tick);
    TickList& list = m_tickLists[index];
    if (!std::exchange(list.HasGaps, false))
        return;
    std::erase(list.Members, nullptr);
    // Members have moved up: from [A, null, C], C goes from slot 2 to slot 1.
    for (std::uint32_t slot = 0; slot < list.Members.size(); ++slot)
        list.Members[slot]->m_tickSlots[index] = slot;
}

void Scene::StartNewcomers()
{
    // By index: starting one may enable more.
    for (std::size_t i = 0; i < m_unstarted.size(); ++i)
    {
        Component* component = m_unstarted[i].Get();
        // One disabled before its turn is dropped here, and Enable queues it again because
        // m_started is still false.
        if (component && component->m_live && !std::exchange(component->m_started, true))
            Guarded([&] { component->Start(); });
    }
    m_unstarted.clear();
}

void Scene::Broadcast(const std::function<void(Component&)>& notice)
{
    // Collected first, because a notice may add or reparent objects, which the walk forbids.
    std::vector<Component*> everyone;
    for (const Transform* root : m_roots)
        root->Owner().ForEachComponentInChildren<Component>(Inactive::Skip, [&](auto& c) { everyone.push_back(&c); });

    for (Component* component : everyone)
    {
        // An inactive root's own components were collected too; this drops them, and any that an
        // earlier notice destroyed or switched off.
        if (component->m_awake && !component->m_dying && component->Owner().IsActiveInHierarchy())
            Guarded([&] { notice(*component); });
    }
}

} // namespace Engine
