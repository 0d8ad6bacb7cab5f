/*
 * Puts the run's settings in their starting state and builds the name of a slot's profile file.
 */
#include "core/settings/ConfigApp.h"

#include <fmt/format.h>

namespace Config
{

void ConfigApp::BeginRun(Config::BuildType buildType)
{
    // Values from an earlier run in the same process would otherwise persist, so a new switch
    // needs a line here too.
    BuildType = buildType;
    EditorSafeAreaSimulate = SimDevice::None;
    HardResetThresholdSeconds = 0;
    PersistentStorageEncryptionEnabled = true;
    EditorResetProgressOnStartup = false;
    CheatEditorAppFocusSimulatesPausing = false;
    CheatHeroDamageImmunity = false;
    CheatDisableDamageNumbers = false;
    CheatSkipAllTutorials = false;
    CheatSkipGameplayTutorials = false;
}

std::string ConfigApp::LocalPlayerProfileFile(int slot)
{
    return fmt::format("player_{}.json", slot);
}

} // namespace Config
