#pragma once

#include "core/layers/Context.h"
#include "core/layers/IAppContext.h"

namespace App
{

/// The root of the running game. It makes the other three layers, boots all four a step a frame, and can tear them
/// down and boot again.
class AppContext final : public Context, public IAppContext
{
public:
    static constexpr std::string_view FullName = "App.AppContext";

    void PreInitialize() override;
    Routine Initialize() override;
    void PostInitialize() override;
    void Cleanup() override;

    void HardReset() override;
    bool SystemsShouldReactToApplicationPause() const override;
    std::optional<Guid> PlayerId() const override;
    Splash* GetSplash() const override { return m_splash.Get(); }

    /// For trying a hard reset from a debugger.
    void TestHardReset() { HardReset(); }

    /// From 0 to 1.
    float BootProgress() const { return m_bootProgress; }
    bool IsBooted() const { return m_booted; }

    /// Takes every layer down for good.
    void Shutdown();

private:
    void OnAwake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    Routine BootupRoutine();
    Routine InitializeLayer(Context& layer, float progress);
    Routine AwaitTermsAccepted();
    Routine HardResetRoutine();
    static void OnBootupException(const std::exception_ptr& exception);

    void CreateLayers();
    void LoadPlayer();
    void PostInitializeLayers();
    void ShowSplash();
    void ShowProgress(float progress);
    void DeactivateLayers() const;
    void DestroyLayers();
    void ReactToPause(bool paused);

    Handle<Splash> m_splash;
    Handle<Context> m_gameLogicContext;
    Handle<Context> m_networkContext;
    Handle<Context> m_viewContext;
    RoutineHandle m_hardResetRoutine;
    std::int64_t m_lastApplicationPauseTimestamp = 0;
    float m_bootProgress = 0.0f;
    bool m_booted = false;
    bool m_initialPauseFlag = false;
    bool m_initialFocusFlag = false;
};

} // namespace App
