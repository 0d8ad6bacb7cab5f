/*
 * Empties the layer's global slots one by one, handles by assigning an empty one and services
 * through Reset(). Code that may run afterwards must test a slot before using it, as
 * InputSystem::OnDisable() does.
 */
#include "ui/layer/Binder.h"

namespace View::Binder
{

void Cleanup()
{
    ViewContext = {};
    SpriteResources.Reset();
    Log.Reset();
    EventBus.Reset();
    InputSystem = {};
    MaterialResources.Reset();
    IndicatorResources.Reset();
    PersistentParticleEffectPool.Reset();
    EffectSystem = {};
    MenuSystem = {};
    TransitionSystem = {};
    ScreenTransitionEffect = {};
    GameplayView = {};
    GameplayHud = {};
    ResourceHud = {};
    CheatConsole = {};
    TutorialSystem = {};
}

} // namespace View::Binder
