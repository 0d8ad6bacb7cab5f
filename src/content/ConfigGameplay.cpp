/*
 * Keeps both development switches in one engine system, which each getter and setter fetches anew
 * through Engine::GetSystem.
 */
#include "content/ConfigGameplay.h"

#include "engine/runtime/System.h"

namespace Config::ConfigGameplay
{

namespace
{

struct DevelopmentSwitches final : Engine::System
{
    // Stays null until SetRuntimeDebugParameters is called, so readers must test for null. The
    // system does not own the object.
    const App::RuntimeDebugParameters* Parameters = nullptr;
    bool ShowDebugInfo = false;
};

} // namespace

const App::RuntimeDebugParameters* RuntimeDebugParameters()
{
    return Engine::GetSystem<DevelopmentSwitches>().Parameters;
}

void SetRuntimeDebugParameters(const App::RuntimeDebugParameters* parameters)
{
    Engine::GetSystem<DevelopmentSwitches>().Parameters = parameters;
}

bool ShowDebugInfo()
{
    return Engine::GetSystem<DevelopmentSwitches>().ShowDebugInfo;
}

void SetShowDebugInfo(bool show)
{
    Engine::GetSystem<DevelopmentSwitches>().ShowDebugInfo = show;
}

} // namespace Config::ConfigGameplay
