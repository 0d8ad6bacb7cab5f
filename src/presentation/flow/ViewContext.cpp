#include "presentation/flow/ViewContext.h"

#include "core/random/EngineRandom.h"
#include "engine/assets/Templates.h"
#include "presentation/effects/EffectSystem.h"
#include "presentation/views/GameplayView.h"
#include "ui/layer/Binder.h"
#include "ui/layer/EventBus.h"
#include "ui/layer/IndicatorResources.h"
#include "ui/layer/InputSystem.h"
#include "ui/layer/MaterialResources.h"
#include "ui/layer/SpriteResources.h"

namespace View
{

void ViewContext::PreInitialize()
{
    Binder::ViewContext = this;
    Binder::Log.Emplace(App::LogChannel::View);
    Binder::EngineRandom.Emplace<App::EngineRandom>();
    Binder::EventBus.Emplace();
    Binder::InputSystem = &CreatePersistentSceneObject<InputSystem>(GetTransform());
}

Routine ViewContext::Initialize()
{
    Binder::SpriteResources.Emplace();
    Binder::MaterialResources.Emplace();
    Binder::IndicatorResources.Emplace();
    Binder::EffectSystem = &CreatePersistentSceneObject<EffectSystem>(GetTransform());
    EffectSystem::CreatePersistentPool();

    SceneObject& gameplayView = Engine::Instantiate(Engine::LoadTemplate("Prefabs/GameplayView"), &GetTransform());
    Binder::GameplayView = &CreatePersistentSceneObject<GameplayView>(gameplayView);
    co_return;
}

void ViewContext::Cleanup()
{
    Binder::Cleanup();
}

} // namespace View
