#pragma once

#include "engine/runtime/Host.h"
#include "engine/runtime/System.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine
{

struct RuntimeOptions
{
    /// Holds the saves, preferences and logs. Empty for a run that stores nothing.
    std::filesystem::path DataFolder;
    /// Empty for the assets that came with the program.
    std::filesystem::path AssetFolder;
    std::uint64_t Seed = 1;
    /// Switches on what only developers get.
    bool Editor = false;
};

/// One run of the engine: its frame loop and all of its state. There is at most one at a time.
///
/// A frame: host events, pointer dispatch, fixed steps, updates, routines, animation, late updates, layout,
/// drawing, deferred destruction.
class Runtime
{
public:
    explicit Runtime(Host& host, RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Throws std::logic_error when there is none.
    static Runtime& Get();
    static bool Exists();

    Host& GetHost() const { return m_host; }
    const RuntimeOptions& Options() const { return m_options; }
    bool IsEditor() const { return m_options.Editor; }

    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_targetFrameRate = framesPerSecond; }

    void RunFrame();
    void RunFrames(int count);

    /// Runs frames until a quit is requested, sends the quit notice and returns the exit code.
    int Run();

    /// The current frame still runs to its end. A failure's code is not replaced by a later request.
    void RequestQuit(int exitCode = 0);
    bool IsQuitRequested() const { return m_quitRequested; }
    int ExitCode() const { return m_exitCode; }

    // Each tells the components, unless nothing changed. While paused, frames deliver events and do nothing else.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    bool IsPaused() const { return m_paused; }

private:
    friend void Detail::InstallSystem(System*&, std::unique_ptr<System>);

    struct InstalledSystem
    {
        System** Slot;
        std::unique_ptr<System> Instance;
    };

    void RunFixedSteps();
    void RunHook(void (System::*hook)());

    Host& m_host;
    RuntimeOptions m_options;
    std::vector<InstalledSystem> m_systems;
    int m_targetFrameRate = 60;
    int m_exitCode = 0;
    bool m_paused = false;
    bool m_focused = true;
    bool m_quitRequested = false;
    bool m_quitNotified = false;
};

} // namespace Engine
