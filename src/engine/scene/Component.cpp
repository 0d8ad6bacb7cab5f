/*
 * Keeps the registry of component types by name, and turns a component's own requests into calls
 * on the Scene and the RoutineScheduler.
 */
#include "engine/scene/Component.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace Engine
{
namespace
{

std::map<std::string_view, const ComponentType*>& RegisteredTypes()
{
    // Built on first use, because registration runs from static initialisers in other source
    // files, whose order is not fixed.
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

} // namespace

bool Detail::RegisterComponentType(ComponentType& type, std::string_view name)
{
    // Both the type and the map keep only a view, so the name's characters must outlive them, as a
    // string literal's do.
    type.Name = name;
    if (!type.Create || !RegisteredTypes().emplace(name, &type).second)
    {
        std::fprintf(stderr, "Component %.*s needs a name of its own and a constructor without arguments.\n",
                     static_cast<int>(name.size()), name.data());
        std::abort();
    }
    return true;
}

const ComponentType* FindComponentType(std::string_view name)
{
    const auto found = RegisteredTypes().find(name);
    return found == RegisteredTypes().end() ? nullptr : found->second;
}

void Component::SetEnabled(bool enabled)
{
    if (std::exchange(m_enabled, enabled) != enabled)
        GetSystem<Scene>().RefreshLife(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // Returning here destroys the routine while it is still suspended at its start, so none of its
    // body runs.
    if (m_dying || !m_owner->IsActiveInHierarchy())
        return {};
    return GetSystem<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle)
{
    GetSystem<RoutineScheduler>().Stop(handle);
}

void Component::StopAllRoutines()
{
    if (m_routineCount > 0)
        GetSystem<RoutineScheduler>().StopAll(*this);
}

void Component::WatchTransform(bool watch)
{
    // The count moves only on a real switch: two calls with true add 1, not 2.
    if (std::exchange(m_watchesTransform, watch) != watch)
        m_transform->m_watcherCount += watch ? 1 : -1;
}

} // namespace Engine
