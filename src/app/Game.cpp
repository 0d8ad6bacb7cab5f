/*
 * Starts the settings, the log file and the crash reporter, then creates the root component that
 * boots the game, and shuts that down again on destruction.
 */
#include "app/Game.h"

#include "app/AppContext.h"
#include "core/settings/ConfigCrashReporting.h"
#include "engine/assets/Templates.h"
#include "engine/platform/LogFile.h"

namespace App
{

Game::Game(Engine::Host& host, const GameOptions& options) : m_runtime(host, options.Runtime)
{
    Config::ConfigApp::BeginRun(options.Flavour);
    Engine::GetSystem<Engine::LogFile>();

    Engine::CrashReporter::Options crashReporting;
    Config::ConfigCrashReporting::Configure(crashReporting);
    Engine::GetSystem<Engine::LocalCrashReporter>().Start(crashReporting);

    // VideoCapture adds the AppContext as it wakes, so the component can be asked for only after
    // Instantiate.
    if (options.VideoCapture)
        m_appContext =
            &Engine::Instantiate(Engine::LoadTemplate("Prefabs/VideoCapture")).RequireComponent<AppContext>();
    else
        m_appContext = &EngineUtils::InstantiateSceneObjectWithComponent<AppContext>();
}

Game::~Game()
{
    // Runs while m_runtime is still alive, because members are destroyed after this body.
    if (m_appContext)
        Engine::Guarded([this] { m_appContext->Shutdown(); });
}

} // namespace App
