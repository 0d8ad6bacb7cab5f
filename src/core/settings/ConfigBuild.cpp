/*
 * Fills in the identity and service keys of the two flavours, which differ in bundle, product
 * name, ad key and attribution environment but share the attribution token.
 */
#include "core/settings/ConfigBuild.h"

#include "core/settings/BuildSettings.h"

namespace Config
{

ConfigBuild ConfigBuild::Development()
{
    // Designated initialisers must follow the order of the struct's fields. AdMediationAppKeyiOS
    // is not named, so it stays empty, as it does in Release.
    return {.BuildType = Config::BuildType::Development,
            .BundleIdentifier = "com.kestrova.strandvolt.dev",
            .ProductName = "Strandvolt-DEV",
            .CompanyName = "Kestrova",
            .AdMediationAppKeyAndroid = BuildSettings::AdKeyDevelopment,
            .AttributionConfig = {BuildSettings::AttributionToken, Engine::AttributionEnvironment::Sandbox}};
}

ConfigBuild ConfigBuild::Release()
{
    return {.BuildType = Config::BuildType::Release,
            .BundleIdentifier = "com.kestrova.strandvolt",
            .ProductName = "Strandvolt",
            .CompanyName = "Kestrova",
            .AdMediationAppKeyAndroid = BuildSettings::AdKeyRelease,
            .AttributionConfig = {BuildSettings::AttributionToken, Engine::AttributionEnvironment::Production}};
}

} // namespace Config
