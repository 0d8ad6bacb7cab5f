#pragma once

#include "core/settings/ConfigApp.h"
#include "engine/runtime/Runtime.h"

namespace App
{

class AppContext;

struct GameOptions
{
    Config::BuildType Flavour = Config::BuildType::Release;
    Engine::RuntimeOptions Runtime;
    /// Starts through the stored VideoCapture template.
    bool VideoCapture = false;
};

/// The whole game on one host, from the first frame of the boot until it is destroyed. The programs, the tests and
/// the playtests all start it this way.
class Game
{
public:
    Game(Engine::Host& host, const GameOptions& options);
    ~Game();

    Engine::Runtime& GetRuntime() { return m_runtime; }
    AppContext& GetAppContext() const { return *m_appContext; }

private:
    Engine::Runtime m_runtime;
    Handle<AppContext> m_appContext;
};

} // namespace App
