/*
 * Ties a scene object to its transform, children and components, and passes changes of layer and
 * activity on to those concerned. Adding a component ends in Adopt, which links it and lets Scene
 * wake it.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

#include <stdexcept>

namespace Engine
{

SceneObject::SceneObject(std::string name) : m_name(std::move(name))
{
    // The transform is a member and never passes through Adopt, so its links are set here.
    m_transform.m_owner = this;
    m_transform.m_transform = &m_transform;
    m_transform.m_type = &ComponentTypeOf<Transform>();
}

SceneObject::~SceneObject()
{
    // Children are held by plain pointers, so they are deleted here; components go with
    // m_components.
    for (Transform* child : m_transform.m_children)
        delete &child->Owner();
}

std::string SceneObject::Path() const
{
    const Transform* parent = m_transform.Parent();
    return parent ? parent->Owner().Path() + '/' + m_name : m_name;
}

void SceneObject::SetLayer(int layer)
{
    if (std::exchange(m_layer, layer) != layer)
        ForEachComponent<Component>(std::mem_fn(&Component::OnLayerChanged));
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(m_activeSelf, active) == active)
        return;
    GetSystem<Scene>().RefreshActivity(*this);
    if (Transform* parent = m_transform.Parent())
        parent->NotifyChildrenChanged();
}

Component& SceneObject::AddComponent(const ComponentType& type)
{
    if (!type.Create)
        throw std::logic_error("A component of \"" + Path() + "\" cannot be made without arguments.");
    return Adopt(type.Create(), type);
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component, const ComponentType& type)
{
    Component& added = *m_components.emplace_back(std::move(component));
    added.m_owner = this;
    added.m_transform = &m_transform;
    added.m_type = &type;
    // Comes last, as Awake may use the links above; the reference stays valid even if Awake adds
    // components and the vector grows.
    GetSystem<Scene>().RefreshLife(added);
    return added;
}

void SceneObject::ThrowMissingComponent() const
{
    throw std::logic_error("\"" + Path() + "\" lacks a component that is required of it; add it to its template.");
}

} // namespace Engine
