/*
 * Empties every slot of the application layer's Binder; dereferencing one of its Service slots
 * then throws until it is published again.
 */
#include "core/layers/Binder.h"

namespace App::Binder
{

void Cleanup()
{
    AppContext.Reset();
    Log.Reset();
    EventBus.Reset();
    PersistentObjectRootTm = nullptr;
    DynamicObjectRootTm = nullptr;
    Time.Reset();
    StaticConfig.Reset();
    RuntimeTweakables = nullptr;
    AdsSystem = nullptr;
    Analytics = nullptr;
    EngineRandom.Reset();
    Attribution = nullptr;
}

} // namespace App::Binder
