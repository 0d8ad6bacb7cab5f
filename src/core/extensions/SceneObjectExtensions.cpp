/*
 * Searches a scene object's children by name and sets the layer or static flag across a hierarchy.
 * The search hands whatever lies below a direct child to TransformExtensions, while the setters
 * visit Transforms, inactive ones included, and change their owners.
 */
#include "core/extensions/SceneObjectExtensions.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/runtime/Log.h"

#include <fmt/format.h>

namespace App::SceneObjectExtensions
{

SceneObject* FindSecurely(const SceneObject& self, std::string_view name, bool recursive)
{
    for (Transform* child : self.GetTransform().Children())
    {
        if (child->Owner().Name() == name)
            return &child->Owner();
        // Each child's subtree is searched before the next child is looked at, so a match below
        // the first child wins over a second child of that name.
        if (const Transform* below = recursive ? TransformExtensions::FindChildRecursively(*child, name) : nullptr)
            return &below->Owner();
    }
    Engine::Log::Error(fmt::format("Cannot find the object '{}' under '{}'.", name, self.Path()));
    return nullptr;
}

void SetLayerRecursively(SceneObject& self, int layer)
{
    self.ForEachComponentInChildren<Transform>(Inactive::Include,
                                               [=](Transform& each) { each.Owner().SetLayer(layer); });
}

void SetStaticRecursively(SceneObject& self, bool flag)
{
    self.ForEachComponentInChildren<Transform>(Inactive::Include,
                                               [=](Transform& each) { each.Owner().SetStatic(flag); });
}

} // namespace App::SceneObjectExtensions
