/*
 * Makes scene objects for a pool and parks them under one parent when they come back. Both
 * providers load their prototypes on first need, build through Make and tidy up through Park. They
 * share m_runningNumber, which numbers the names and, for a directory, also chooses the next
 * prototype.
 */
#include "core/pools/SceneObjectProvider.h"

#include "core/extensions/ResourceUtil.h"
#include "core/settings/Layers.h"

#include <fmt/format.h>

namespace App
{

ParkingProvider::ParkingProvider(std::string resourcePath, Transform* objectPoolParentTm, int layer)
    : m_resourcePath(std::move(resourcePath)), m_objectPoolParentTm(objectPoolParentTm), m_layer(layer)
{
}

SceneObject& ParkingProvider::Make(const SceneObject* prototype, Keep keep)
{
    Transform* parent = m_objectPoolParentTm.Get();
    SceneObject& object = prototype ? Engine::Instantiate(*prototype, parent, keep) : Engine::CreateObject({});
    // Needed for the empty object, which is created without a parent.
    object.GetTransform().SetParent(parent, Keep::World);
    if (m_layer != KeepLayer)
        object.SetLayer(m_layer);
    // OnReset leaves the number alone, so names go on counting up after a reset.
    object.SetName(fmt::format("{}_{}", m_resourcePath, m_runningNumber++));
    return object;
}

void ParkingProvider::Park(SceneObject& object, const SceneObject* prototype) const
{
    Transform& transform = object.GetTransform();
    transform.SetParent(m_objectPoolParentTm.Get());
    // Undoes moves, turns and scaling from the last use; without a prototype the scale goes back
    // to 1.
    transform.SetLocalPose({}, prototype ? prototype->GetTransform().LocalRotation() : Quaternion(),
                           prototype ? prototype->GetTransform().LocalScale() : Vector3(1.0f));
    object.SetTag(std::string(Tags::Untagged));
}

const SceneObject* SceneObjectProvider::Prototype()
{
    // A failed load leaves the pointer null, so the next call tries again.
    if (!m_prototype && !m_resourcePath.empty())
        m_prototype = ResourceUtil::LoadUnsafe<SceneObject>(m_resourcePath);
    return m_prototype;
}

void SceneObjectProvider::OnReturn(SceneObject& object)
{
    object.SetActive(false);
    // Reads the field instead of calling Prototype(), so a return never loads anything.
    Park(object, m_prototype);
}

SceneObject& SceneObjectDirectoryProvider::Instantiate()
{
    if (m_prototypes.empty() && !m_resourcePath.empty())
        m_prototypes = ResourceUtil::LoadResourcesAtPath<SceneObject>(m_resourcePath);
    // With three prototypes, numbers 0, 1, 2, 3 choose 0, 1, 2, 0. This must come before Make,
    // which raises the number.
    const SceneObject* prototype = m_prototypes.empty() ? nullptr : m_prototypes[m_runningNumber % m_prototypes.size()];
    SceneObject& object = Make(prototype, Keep::World);
    m_instanceToPrototypeMap[&object] = prototype;
    return object;
}

void SceneObjectDirectoryProvider::OnReset()
{
    m_instanceToPrototypeMap.clear();
    m_prototypes.clear();
}

void SceneObjectDirectoryProvider::OnReturn(SceneObject& object)
{
    const auto entry = m_instanceToPrototypeMap.find(&object);
    // An object without an entry is parked like one that has no prototype.
    Park(object, entry == m_instanceToPrototypeMap.end() ? nullptr : entry->second);
    object.SetActive(false);
}

void SceneObjectDirectoryProvider::OnDestroy(SceneObject& object)
{
    // Otherwise the entry would outlive the object, under an address that a later object may get.
    m_instanceToPrototypeMap.erase(&object);
    ParkingProvider::OnDestroy(object);
}

} // namespace App
