#pragma once

#include "core/Prelude.h"

namespace App
{

/// A component of which the scene is meant to hold one.
template <typename T>
class ComponentSingleton : public Component
{
public:
    /// The first active one in the scene, looked for when none is known; null when there is none.
    static T* Instance()
    {
        if (!sm_instance)
            sm_instance = Engine::GetSystem<Engine::Scene>().FindComponent<T>();
        return sm_instance.Get();
    }

protected:
    static inline Handle<T> sm_instance;
};

} // namespace App
