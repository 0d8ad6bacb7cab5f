#pragma once

#include "core/Prelude.h"

namespace Config
{

enum class BuildType
{
    Development,
    Release,
};

/// A phone whose cut-outs the editor can imitate.
enum class SimDevice
{
    None,
    iPhoneX,
    iPhoneXsMax,
    Pixel3XL_LSL,
    Pixel3XL_LSR,
};

/// The application's settings. Those that are not constants are set for one run by BeginRun; only development code
/// and tests change them after that.
struct ConfigApp
{
    static constexpr int TargetFrameRate = 60;
    static constexpr float FixedDeltaTime = 0.04f;
    static constexpr float MaximumDeltaTime = 0.2f;
    static constexpr Vector2 ReferenceScreenSize{2532.0f, 1170.0f};
    static constexpr float ReferenceAspectRatio = 2532.0f / 1170.0f;
    static constexpr int TargetGameplayVerticalResolution = 720;

    static inline Config::BuildType BuildType = Config::BuildType::Release;
    static inline SimDevice EditorSafeAreaSimulate = SimDevice::None;
    /// A resume after a longer pause than this restarts the game; 0 for never.
    static inline std::int64_t HardResetThresholdSeconds = 0;
    static inline bool PersistentStorageEncryptionEnabled = true;
    static inline bool EditorResetProgressOnStartup = false;
    static inline bool CheatEditorAppFocusSimulatesPausing = false;
    static inline bool CheatHeroDamageImmunity = false;
    static inline bool CheatDisableDamageNumbers = false;
    static inline bool CheatSkipAllTutorials = false;
    static inline bool CheatSkipGameplayTutorials = false;

    /// Chooses the flavour and puts every switch back to how it ships.
    static void BeginRun(Config::BuildType buildType);

    static bool IsDevelopmentBuild() { return BuildType == Config::BuildType::Development; }
    static bool IsReleaseBuild() { return !IsDevelopmentBuild(); }
    static bool CheatsEnabled() { return IsDevelopmentBuild(); }
    static bool CheatConsoleEnabled() { return CheatsEnabled(); }

    static std::string LocalPlayerProfileFile(int slot);
};

} // namespace Config
