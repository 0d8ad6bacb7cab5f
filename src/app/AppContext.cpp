/*
 * Boots the game as one routine that is started on awake: four layers are created,
 * pre-initialized, initialized one after another, and post-initialized once the player's profile
 * is loaded. They share services through the Binder slots that the earlier steps fill, so the
 * order of the steps matters. A hard reset and a shutdown both switch the layers' objects off,
 * destroy them and clean up; the reset then runs the same boot routine again. Pause and focus
 * events from the engine lead to such a reset when the player was away too long. The splash is
 * kept through a reset and shows the progress.
 */
#include "app/AppContext.h"

#include "campaign/GameState.h"
#include "campaign/ads/AdsSystem.h"
#include "campaign/profile/PlayerLoader.h"
#include "content/StaticConfiguration.h"
#include "core/extensions/TransformExtensions.h"
#include "core/layers/Binder.h"
#include "core/layers/EventBus.h"
#include "core/layers/RoutineExtensions.h"
#include "core/logging/DebugUtil.h"
#include "core/network/Binder.h"
#include "core/network/NetworkContext.h"
#include "core/random/EngineRandom.h"
#include "core/settings/ConfigBuild.h"
#include "core/settings/RuntimeTweakables.h"
#include "core/storage/PlayerPreferences.h"
#include "core/time/GameTime.h"
#include "engine/assets/Templates.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"
#include "engine/services/AdService.h"
#include "engine/services/AnalyticsService.h"
#include "gameplay/layer/Binder.h"
#include "gameplay/layer/GameLogicContext.h"
#include "menus/tutorials/TutorialSystem.h"
#include "presentation/flow/GameStartTransition.h"
#include "presentation/flow/ViewContext.h"
#include "ui/layer/Binder.h"
#include "ui/splash/Splash.h"

namespace App
{
namespace
{

using Config::ConfigApp;
using GameLogic::FindLoadedPlayer;

bool IsEditor()
{
    return Engine::Runtime::Get().IsEditor();
}

Transform* CreatePersistentRoot(std::string name)
{
    SceneObject& root = Engine::CreateObject(std::move(name));
    root.MarkPersistent();
    return &root.GetTransform();
}

/// Those that exist: a reset may come before the boot has made them all.
std::vector<SceneObject*> ObjectsOf(std::initializer_list<const Component*> components)
{
    std::vector<SceneObject*> objects;
    for (const Component* component : components)
    {
        if (component)
            objects.push_back(&component->Owner());
    }
    return objects;
}

} // namespace

void AppContext::OnAwake()
{
    TransformExtensions::DestroyChildren(GetTransform());
    RoutineExtensions::StartThrowingRoutine(*this, BootupRoutine(), OnBootupException);
}

void AppContext::PreInitialize()
{
    Binder::AppContext.Lend(*this);
    Binder::Log.Emplace(LogChannel::App);
    Binder::EventBus.Emplace();

    Engine::Runtime::Get().SetTargetFrameRate(ConfigApp::TargetFrameRate);
    Engine::Runtime::Get().GetHost().SetScreenMaySleep(false);
    Engine::Time::SetFixedDelta(ConfigApp::FixedDeltaTime);
    Engine::Time::SetMaximumDelta(ConfigApp::MaximumDeltaTime);
    Engine::Screen::SetHeight(ConfigApp::TargetGameplayVerticalResolution);
}

Routine AppContext::Initialize()
{
    Binder::Analytics = &CreatePersistentSceneObject<Engine::LocalAnalytics>(GetTransform());
    co_yield NextFrame{};

    Binder::Analytics->Initialize();
    Binder::RuntimeTweakables = &CreatePersistentSceneObject<RuntimeTweakables>(GetTransform());
    Binder::PersistentObjectRootTm = CreatePersistentRoot("PersistentObjectRoot");
    Binder::DynamicObjectRootTm = CreatePersistentRoot("DynamicObjectRoot");
    // The player is looked up at every call, not captured, because the profile is loaded only
    // after all four layers are initialized and a reset loads it anew. Until there is one, the
    // offset is 0.
    Binder::Time.Emplace([] { return FindLoadedPlayer() ? FindLoadedPlayer()->Metadata.CheatLocalTimeOffset : 0; });
    Binder::StaticConfig.Emplace(Config::StaticConfiguration::CreateDefault());
    // Only made here. Its own Initialize needs the player's id, so that waits for PostInitialize.
    Binder::AdsSystem = &CreatePersistentSceneObject<AdsSystem>(GetTransform());
    Binder::EngineRandom.Emplace<EngineRandom>();
    Binder::Attribution = &CreatePersistentSceneObject<Engine::LocalAttribution>(GetTransform());
    Binder::Attribution->Begin(Config::ConfigBuild::GetActiveBuildConfig().AttributionConfig);
}

void AppContext::PostInitialize()
{
    // Throws std::bad_optional_access when no profile is loaded, so LoadPlayer must have run
    // before this.
    Binder::AdsSystem->Initialize(PlayerId().value());
}

void AppContext::Cleanup()
{
    Binder::Cleanup();
}

Routine AppContext::BootupRoutine()
{
    const DebugUtil::Stopwatch stopwatch = DebugUtil::StartStopwatch();
    CreateLayers();
    ShowSplash();
    ShowProgress(0.10f);
    co_yield NextFrame{};

    co_yield InitializeLayer(*this, 0.15f);
    Binder::Log->Info("AppContext initialized");
    co_yield InitializeLayer(*m_networkContext, 0.30f);
    Network::Binder::Log->Info("NetworkContext initialized");
    co_yield InitializeLayer(*m_gameLogicContext, 0.45f);
    GameLogic::Binder::Log->Info("GameLogicContext initialized");
    co_yield InitializeLayer(*m_viewContext, 0.60f);
    View::Binder::Log->Info("ViewContext initialized");

    co_yield AwaitTermsAccepted();
    // Comes after the game logic layer, whose GameState receives the profile, and before the
    // post-initialization, which takes the player's id from it.
    LoadPlayer();
    View::Binder::TutorialSystem->TryTriggerTutorial("T001", true);
    ShowProgress(0.75f);
    co_yield NextFrame{};

    PostInitializeLayers();
    co_yield NextFrame{};

    // Gives the pause clock a sensible start. Left at 0, a resume without a recorded pause would
    // look like an absence since 1970 and could set off a hard reset.
    m_lastApplicationPauseTimestamp = Binder::Time->ServerSynchronizedTime();
    ShowProgress(1.0f);
    co_yield NextFrame{};

    Binder::Log->Debug(fmt::format("BootupRoutine completed: {} ms", stopwatch.ElapsedMilliseconds()));
    // Set only when every step before it has succeeded; HardResetRoutine clears it before it takes
    // anything down.
    m_booted = true;
    View::Binder::TransitionSystem->EnqueueTransition(View::GameStartTransition::Id,
                                                      View::GameStartTransition::ExecuteRoutine());
}

// Runs one layer's Initialize to its end before the bar moves, then gives up a frame so that the
// new progress can be drawn. The caller picks a value higher than the last one.
Routine AppContext::InitializeLayer(Context& layer, float progress)
{
    co_yield layer.Initialize();
    ShowProgress(progress);
    co_yield NextFrame{};
}

Routine AppContext::AwaitTermsAccepted()
{
    if (PlayerPreferences::BoolKeyExistsAndIsTrue(PlayerPreferencesBoolKey::TosAndPpAccepted))
        co_return;
    m_splash->TosPanel->SetActive(true);
    // Looks once a frame whether the panel has been hidden. That is the only signal this routine
    // waits for; it neither hides the panel nor stores the acceptance itself.
    while (m_splash->TosPanel->IsActiveSelf())
        co_yield NextFrame{};
}

void AppContext::CreateLayers()
{
    m_networkContext = &EngineUtils::InstantiateSceneObjectWithComponent<Network::NetworkContext>();
    m_gameLogicContext = &EngineUtils::InstantiateSceneObjectWithComponent<GameLogic::GameLogicContext>();
    m_viewContext = &EngineUtils::InstantiateSceneObjectWithComponent<View::ViewContext>();

    // The app's own layer goes first, so that its log and event bus exist while the others
    // pre-initialize. This order differs from that of Initialize, where the network layer precedes
    // game logic and view.
    PreInitialize();
    m_gameLogicContext->PreInitialize();
    m_viewContext->PreInitialize();
    m_networkContext->PreInitialize();
}

void AppContext::LoadPlayer()
{
    // Both must hold, so outside the editor the save is kept even with the setting switched on.
    const bool startOver = IsEditor() && ConfigApp::EditorResetProgressOnStartup;
    GameLogic::Binder::GameState->Player.Emplace(
        GameLogic::PlayerLoader::LoadOrCreateNew(GameLogic::PlayerLoader::MainSlot, startOver));
}

// The app's own layer comes last here, unlike in the other phases. The bar climbs from 0.80 to
// 0.95, and BootupRoutine adds the final step.
void AppContext::PostInitializeLayers()
{
    m_networkContext->PostInitialize();
    ShowProgress(0.80f);
    m_gameLogicContext->PostInitialize();
    ShowProgress(0.85f);
    m_viewContext->PostInitialize();
    ShowProgress(0.90f);
    PostInitialize();
    ShowProgress(0.95f);
}

void AppContext::ShowSplash()
{
    // After a hard reset the splash is still there, because DestroyLayers spares it, and the same
    // one is shown again.
    if (!m_splash)
        m_splash = &Engine::Instantiate(Engine::LoadTemplate(Splash::TemplatePath).RequireComponent<Splash>(),
                                        &GetTransform());
    m_splash->SetVisible(true);
}

// Needs the splash, so ShowSplash must come before the first call.
void AppContext::ShowProgress(float progress)
{
    m_bootProgress = progress;
    m_splash->UpdateProgressBar(progress);
}

// Passes a failure of the boot or the reset on, so that it isn't lost inside the routine. A null
// pointer means that there is nothing to throw.
void AppContext::OnBootupException(const std::exception_ptr& exception)
{
    if (exception)
        std::rethrow_exception(exception);
}

// Stops a boot or a reset that is still under way, so that two don't run side by side. A reset
// that is asked for during another one starts again from the beginning.
void AppContext::HardReset()
{
    StopAllRoutines();
    EngineUtils::StopRoutine(*this, m_hardResetRoutine);
    m_hardResetRoutine = RoutineExtensions::StartThrowingRoutine(*this, HardResetRoutine(), OnBootupException);
}

Routine AppContext::HardResetRoutine()
{
    m_booted = false;
    ShowSplash();
    DeactivateLayers();
    co_yield NextFrame{};

    DestroyLayers();
    co_yield Engine::GetSystem<Engine::Scene>().LoadEmptyAsync();

    co_yield BootupRoutine();
    // Held until the new boot has finished, because a set handle is how
    // SystemsShouldReactToApplicationPause knows that a reset is running.
    m_hardResetRoutine.Reset();
}

// Takes the same steps down as a reset, but without a frame between them and without booting
// afterwards.
void AppContext::Shutdown()
{
    StopAllRoutines();
    DeactivateLayers();
    DestroyLayers();
    View::Binder::EngineRandom.Reset();
}

// Leaves this object and its splash active, since the reset routine runs on the one and reports
// its progress on the other.
void AppContext::DeactivateLayers() const
{
    for (SceneObject* object : ObjectsOf({Binder::PersistentObjectRootTm.Get(), Binder::DynamicObjectRootTm.Get(),
                                          m_gameLogicContext.Get(), m_networkContext.Get(), m_viewContext.Get()}))
        object->SetActive(false);
}

void AppContext::DestroyLayers()
{
    for (SceneObject* root : ObjectsOf({Binder::PersistentObjectRootTm.Get(), Binder::DynamicObjectRootTm.Get()}))
        Engine::Destroy(*root);
    for (const Transform* child : GetTransform().Children())
    {
        if (!child->Owner().GetComponent<Splash>())
            Engine::Destroy(child->Owner());
    }

    for (const Handle<Context>& layer : {m_networkContext, m_viewContext, m_gameLogicContext})
    {
        if (!layer)
            continue;
        // A layer cleans up while its object still exists. The app's own Cleanup follows after the
        // loop, so that its services outlast those of the other layers.
        layer->Cleanup();
        Engine::Destroy(layer->Owner());
    }
    Cleanup();
}

// In the editor at least one pause event must have come first; elsewhere that flag doesn't count.
// A running reset or a missing profile makes the answer false on every platform.
bool AppContext::SystemsShouldReactToApplicationPause() const
{
    return (m_initialPauseFlag || !IsEditor()) && m_splash && !m_hardResetRoutine && FindLoadedPlayer();
}

std::optional<Guid> AppContext::PlayerId() const
{
    return FindLoadedPlayer() ? std::optional(FindLoadedPlayer()->Id) : std::nullopt;
}

void AppContext::OnApplicationPause(bool paused)
{
    Engine::Ads().OnApplicationPause(paused);
    // The exchange returns the old flag, so in the editor the first event only sets it and goes no
    // further than the ad service. Outside the editor the first event already counts.
    if (!IsEditor() || std::exchange(m_initialPauseFlag, true))
        ReactToPause(paused);
}

void AppContext::OnApplicationFocus(bool focused)
{
    // The exchange stands before the setting, so the first focus event is used up even while the
    // setting is off. With it on and no real pause so far, the second event is used up by the flag
    // in OnApplicationPause, and the third is the first that can act.
    if (IsEditor() && std::exchange(m_initialFocusFlag, true) && ConfigApp::CheatEditorAppFocusSimulatesPausing)
        OnApplicationPause(!focused);
}

void AppContext::ReactToPause(bool paused)
{
    if (!SystemsShouldReactToApplicationPause())
        return;
    const std::int64_t now = Binder::Time->ServerSynchronizedTime();
    const std::int64_t threshold = ConfigApp::HardResetThresholdSeconds;
    // With a threshold of 600, a pause at 1000 and a resume at 1600 keep the session, since 600 is
    // not above 600; a resume at 1601 resets it. A threshold of 0 or less switches this off.
    if (paused)
        m_lastApplicationPauseTimestamp = now;
    else if (threshold > 0 && now - m_lastApplicationPauseTimestamp > threshold)
        HardReset();
}

} // namespace App
