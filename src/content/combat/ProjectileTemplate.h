#pragma once

#include "content/visuals/CameraShakePreset.h"
#include "content/visuals/EffectType.h"
#include "core/Prelude.h"
#include "core/random/MinMax.h"

namespace GameLogic
{

/// How one kind of projectile flies, hits and looks.
struct ProjectileTemplate
{
    float ColliderRadius = 0.0f;
    /// NONE plays the default impact.
    View::EffectType OverrideImpactEffect = View::EffectType::NONE;
    bool ImpactEffectShouldNotRotate = false;
    /// NONE plays the muzzle flash of the shooter's model.
    View::EffectType OverrideMuzzleFx = View::EffectType::NONE;
    View::CameraShakePreset HitCameraShake = View::CameraShakePreset::None;
    /// Units a second; 0 for a shot that takes FlightDuration seconds whatever the distance.
    float Speed = 0.0f;
    float FlightDuration = 0.0f;
    /// The rate, per second, at which it homes in; 0 flies straight.
    float MagnetismStrength = 0.0f;
    /// 0 hurts only what it touches.
    float ProjectileAreaDamageRadius = 0.0f;
    /// Marks the landing area on the ground.
    bool VisualizeAoe = false;
    /// The peak of a lob, from the shortest throw to the longest.
    App::MinMax ProjectileArcHeight{};
    Vector3 DropshadowScale{0.4f};
};

} // namespace GameLogic
