/*
 * Gathers the default look and timing of announcements, aim cone, status display, lights, fog,
 * cameras and hit, muzzle and fade effects in one component. It has no logic: readers take the
 * public fields directly, so a new value counts from the next read on and nothing here checks its
 * range. The name constant is shared by all instances, while each component carries its own copy
 * of the rest.
 */
#pragma once

#include "core/math/Easing.h"
#include "core/settings/GameplayCameraParameters.h"

namespace App
{

/// How the presentation is tuned. Durations are seconds. The lights and the fog are overwritten by each room's mood.
class RuntimeTweakables final : public Component
{
public:
    static constexpr std::string_view FullName = "App.RuntimeTweakables";

    float AnnouncementFadeInDuration = 0.2f;
    float AnnouncementFadeOutDuration = 0.1f;
    float AnnouncementStayDurationWaveIncoming = 1.4f;
    float AnnouncementStayDurationWaveCompleted = 1.4f;

    bool PlayfieldEdgeIndicatorsEnabled = false;
    float PlayfieldEdgeIndicatorMargin = 1.5f;
    float AimConeWideDegrees = 2.8f;
    float AimConeTightDegrees = 1.5f;
    float AimConeEasingSpeed = 17.0f;
    Vector2 StatusIndicatorAnchoredPositionOffset{0.0f, 160.0f};
    bool StatusIndicatorShowEnemyAiDebugInfo = false;

    Color AmbientLightColor = Color::FromBytes(175, 158, 255);
    float DirectionaLightIntensity = 0.5f;
    Color DirectionalLightColor = Colors::White;
    /// The direction in which the light travels.
    Vector3 DirectionalLightOrientation{0.0f, -90.0f, 0.0f};
    float HeroLightOffset = 3.0f;
    Color HeroLightColor = Color::FromBytes(32, 162, 255);
    float HeroLightIntensity = 2.3f;
    float HeroLightRange = 10.0f;
    Color VerticalFogColor = Color::FromBytes(27, 72, 123);
    Vector2 VerticalFogRamp{2.5f, 15.0f};

    // The two cameras differ only in CameraOffsetY (34 here, 50 below) and
    // CameraGameplayBoundsConstriction (-25 here, -5 below), so a change to angle, field of view
    // or speed must be made in both to keep them alike. Designated initialisers must follow the
    // order in which GameplayCameraParameters declares its members.
    View::GameplayCameraParameters CameraLandscape{.CameraRotation = {65.0f, 0.0f, 0.0f},
                                                   .CameraOffsetY = 34.0f,
                                                   .CameraFov = 25.0f,
                                                   .CameraSpeed = 2.0f,
                                                   .CameraGameplayBoundsConstriction = -25.0f};
    View::GameplayCameraParameters CameraPortrait{.CameraRotation = {65.0f, 0.0f, 0.0f},
                                                  .CameraOffsetY = 50.0f,
                                                  .CameraFov = 25.0f,
                                                  .CameraSpeed = 2.0f,
                                                  .CameraGameplayBoundsConstriction = -5.0f};

    float DamageBounceDuration = 0.3f;
    Easing::Function DamageBounceScalingEasing = Easing::Function::OUT_BOUNCE;
    Color DamageFlashColor = Colors::White;
    Color DamageFlashColorElite = Colors::White;
    Color DamageFlashColorBoss = Colors::White;
    float DamageFlashDuration = 0.04f;
    // The fourth byte is alpha: 20 of 255 is about 8 percent opacity, so the full-screen tint
    // stays faint.
    Color DamageFlashFullscreenColor = Color::FromBytes(255, 102, 108, 20);
    float DamageFlashFullscreenEntryDuration = 0.15f;
    float DamageFlashFullscreenExitDuration = 0.05f;
    Easing::Function DamageFlashFullscreenEntryEasing = Easing::Function::LINEAR;
    Easing::Function DamageFlashFullscreenExitEasing = Easing::Function::LINEAR;

    float MuzzleFxGlowDuration = 0.04f;
    // About five frames at 60 frames per second (5 / 60 = 0.0833), roughly twice the glow above.
    float MuzzleFxFlashDuration = 0.0835f;

    float FullscreenFadeToBlackDuration = 0.15f;
    float FullscreenFadeFromBlackDuration = 0.1f;
    float FullscreenFadeFromBlackDurationGameStart = 0.3f;
};

} // namespace App
