#pragma once

#include "core/Prelude.h"

namespace App::EngineUtils
{

inline RoutineHandle StartRoutine(Component& owner, Routine routine)
{
    return owner.StartRoutine(std::move(routine));
}

/// Also clears the handle.
inline void StopRoutine(Component& owner, RoutineHandle& handle)
{
    owner.StopRoutine(std::exchange(handle, {}));
}

/// True while the handle is set: its owner clears it when the routine ends or is stopped.
inline bool RoutineRunning(const RoutineHandle& handle)
{
    return static_cast<bool>(handle);
}

inline void SetEnabledStateIfDifferent(Component& component, bool enabled)
{
    component.SetEnabled(enabled);
}

/// A missing target is ignored.
inline void SetActive(SceneObject* target, bool active)
{
    if (target)
        target->SetActive(active);
}

inline void SetActive(const Component* target, bool active)
{
    SetActive(target ? &target->Owner() : nullptr, active);
}

inline void SetActiveStateIfDifferent(SceneObject* target, bool active)
{
    SetActive(target, active);
}

/// A new object at its parent's origin, named after the component that it holds.
template <typename T>
T& InstantiateSceneObjectWithComponent(Transform* parent = nullptr)
{
    return Engine::CreateObject(std::string(T::FullName), parent).AddComponent<T>();
}

} // namespace App::EngineUtils
