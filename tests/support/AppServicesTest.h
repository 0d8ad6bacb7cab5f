#pragma once

#include "core/layers/Binder.h"
#include "core/layers/EventBus.h"
#include "core/random/EngineRandom.h"
#include "core/settings/ConfigApp.h"
#include "core/settings/RuntimeTweakables.h"
#include "core/time/GameTime.h"
#include "engine/services/AnalyticsService.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

/// The application layer's services without the boot, in the release flavour, on a temporary data folder.
class AppServicesTest : protected WithTemporaryFolder, public EngineTest
{
protected:
    explicit AppServicesTest(bool editor = false) : EngineTest({.DataFolder = m_folder.Path(), .Editor = editor})
    {
        Config::ConfigApp::BeginRun(Config::BuildType::Release);
        Engine::Time::SetFixedDelta(Config::ConfigApp::FixedDeltaTime);

        SceneObject& root = Engine::CreateObject("PersistentObjectRoot");
        root.MarkPersistent();
        App::Binder::Log.Emplace(App::LogChannel::App);
        App::Binder::EventBus.Emplace();
        App::Binder::Time.Emplace();
        App::Binder::EngineRandom.Emplace<App::EngineRandom>();
        App::Binder::PersistentObjectRootTm = &root.GetTransform();
        App::Binder::RuntimeTweakables = &root.AddComponent<App::RuntimeTweakables>();
        App::Binder::Analytics = &root.AddComponent<Engine::LocalAnalytics>();
    }

    ~AppServicesTest() override { App::Binder::Cleanup(); }

    /// Every analytics event so far, one JSON object a line.
    std::string AnalyticsEvents() const { return m_folder.Read("logs/analytics.jsonl"); }
};
