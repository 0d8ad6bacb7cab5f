/*
 * Describes one build flavour and selects the active one from ConfigApp.
 */
#pragma once

#include "core/settings/ConfigApp.h"
#include "engine/services/AttributionService.h"

namespace Config
{

/// One flavour's identity and service keys.
struct ConfigBuild
{
    Config::BuildType BuildType;
    // The views own no text, so what they point to must outlive the struct.
    std::string_view BundleIdentifier;
    std::string_view ProductName;
    std::string_view CompanyName;
    std::optional<std::string_view> AdMediationAppKeyAndroid;
    std::optional<std::string_view> AdMediationAppKeyiOS;
    Engine::AttributionConfig AttributionConfig;

    static ConfigBuild Development();
    static ConfigBuild Release();
    // Before BeginRun this gives Release, the initial BuildType.
    static ConfigBuild GetActiveBuildConfig() { return ConfigApp::IsReleaseBuild() ? Release() : Development(); }
};

} // namespace Config
