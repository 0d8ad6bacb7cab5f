#pragma once

#include "core/Prelude.h"

namespace View
{

/// One set of the values that light a room: ambient, a sun, a lamp that travels with the hero, and fog by height.
struct MoodTemplate
{
    Color AmbientLightColor = Color::FromBytes(175, 158, 255);
    float DirectionaLightIntensity = 0.5f;
    Color DirectionalLightColor = Colors::White;
    /// A direction in the unturned room, not normalised; not Euler angles.
    Vector3 DirectionalLightOrientation{0.0f, -90.0f, 0.0f};
    /// Height of the hero's lamp.
    float HeroLightOffset = 3.0f;
    Color HeroLightColor = Color::FromBytes(32, 162, 255);
    float HeroLightIntensity = 2.3f;
    float HeroLightRange = 10.0f;
    Color VerticalFogColor = Color::FromBytes(27, 72, 123);
    /// The two heights between which the fog thickens.
    Vector2 VerticalFogRamp{2.5f, 15.0f};
};

} // namespace View
