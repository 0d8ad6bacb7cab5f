/*
 * Fills the static App::Binder with the application layer's services and clears it again on
 * destruction. Because the binder is shared, two instances must not overlap.
 */
#pragma once

#include "core/layers/Binder.h"
#include "core/layers/EventBus.h"
#include "core/random/EngineRandom.h"
#include "core/settings/ConfigApp.h"
#include "core/settings/RuntimeTweakables.h"
#include "core/time/GameTime.h"
#include "engine/services/AnalyticsService.h"

/// The application layer's services without the boot, for as long as this lives. It needs a Runtime.
class AppServices
{
public:
    explicit AppServices(Config::BuildType flavour = Config::BuildType::Release)
    {
        Config::ConfigApp::BeginRun(flavour);
        Engine::Time::SetFixedDelta(Config::ConfigApp::FixedDeltaTime);

        SceneObject& root = Engine::CreateObject("PersistentObjectRoot");
        root.MarkPersistent();
        App::Binder::Log.Emplace(App::LogChannel::App);
        App::Binder::EventBus.Emplace();
        App::Binder::Time.Emplace();
        App::Binder::EngineRandom.Emplace<App::EngineRandom>();
        // From here on the binder gets plain pointers to the root's transform and components,
        // which are valid only as long as that object exists.
        App::Binder::PersistentObjectRootTm = &root.GetTransform();
        App::Binder::RuntimeTweakables = &root.AddComponent<App::RuntimeTweakables>();
        App::Binder::Analytics = &root.AddComponent<Engine::LocalAnalytics>();
    }

    // A copy would run the cleanup a second time, while the original still relies on the binder.
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;
    ~AppServices() { App::Binder::Cleanup(); }
};
