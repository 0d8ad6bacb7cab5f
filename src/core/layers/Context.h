#pragma once

#include "core/layers/ComponentSingleton.h"
#include "core/layers/EngineUtils.h"

namespace App
{

/// One layer of the program: it makes the layer's services, publishes them in the layer's Binder and takes them
/// away again. Its object survives scene loads. AppContext drives all four through these steps.
class Context : public ComponentSingleton<Context>
{
public:
    /// Before any layer's Initialize.
    virtual void PreInitialize() = 0;
    /// Runs to its end before the next layer's starts.
    virtual Routine Initialize() = 0;
    /// Once every layer stands and the profile is loaded.
    virtual void PostInitialize() {}
    /// Empties the layer's Binder.
    virtual void Cleanup() = 0;

    template <typename T>
    static T& CreatePersistentSceneObject(Transform& parentTm)
    {
        return EngineUtils::InstantiateSceneObjectWithComponent<T>(&parentTm);
    }

    template <typename T>
    static T& CreatePersistentSceneObject(const SceneObject& preInstantiatedObject)
    {
        return preInstantiatedObject.RequireComponent<T>();
    }

protected:
    virtual void OnAwake() {}

private:
    void Awake() final
    {
        if (sm_instance)
            return Engine::Destroy(Owner());
        Owner().MarkPersistent();
        OnAwake();
    }
};

} // namespace App
