#include "presentation/flow/ViewContext.h"

#include "core/random/EngineRandom.h"
#include "ui/layer/Binder.h"
#include "ui/layer/EventBus.h"

namespace View
{

void ViewContext::PreInitialize()
{
    Binder::ViewContext = this;
    Binder::Log.Emplace(App::LogChannel::View);
    Binder::EngineRandom.Emplace<App::EngineRandom>();
    Binder::EventBus.Emplace();
}

Routine ViewContext::Initialize()
{
    co_return;
}

void ViewContext::Cleanup()
{
    Binder::Cleanup();
}

} // namespace View
