#pragma once

#include "core/Prelude.h"

namespace App::SceneObjectExtensions
{

/// The first child of that name; when there is none, an error is logged and the result is null.
SceneObject* FindSecurely(const SceneObject& self, std::string_view name, bool recursive);

/// Looks at the ancestors only.
template <typename T>
T* GetComponentAbove(const SceneObject& self)
{
    const Transform* parent = self.GetTransform().Parent();
    return parent ? parent->Owner().GetComponentInParent<T>() : nullptr;
}

template <typename T>
SceneObject* GetParentObjectWithComponent(const SceneObject& self)
{
    const T* component = GetComponentAbove<T>(self);
    return component ? &component->Owner() : nullptr;
}

template <typename T>
T& AddOrGetComponent(SceneObject& self)
{
    return self.GetOrAddComponent<T>();
}

template <typename T>
T* FindComponentInChildren(const SceneObject& self, bool includeInactive)
{
    return self.GetComponentInChildren<T>(includeInactive ? Inactive::Include : Inactive::Skip);
}

// Inactive descendants too.
void SetLayerRecursively(SceneObject& self, int layer);
void SetStaticRecursively(SceneObject& self, bool flag);

inline void SetActiveIfDifferent(SceneObject& self, bool active)
{
    self.SetActive(active);
}

} // namespace App::SceneObjectExtensions
