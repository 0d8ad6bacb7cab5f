/*
 * Copies the current tweakables and the two public fields into the global shader values whenever
 * the camera on the same object fires PreCull. Writers therefore just set the fields or tweakables
 * beforehand, and the next draw picks them up.
 */
#include "presentation/camera/CustomShaderParameters.h"

#include "core/layers/Binder.h"
#include "core/settings/RuntimeTweakables.h"
#include "engine/render/Camera.h"
#include "engine/render/resources/Shader.h"

namespace View
{

void CustomShaderParameters::Awake()
{
    Owner().RequireComponent<Engine::Camera>().PreCull.Add(this, &CustomShaderParameters::Publish);
}

void CustomShaderParameters::Publish()
{
    const App::RuntimeTweakables& mood = *App::Binder::RuntimeTweakables;
    // The yaw stands on the left, so it turns the finished orientation about the vertical axis and
    // leaves the sun's height in the sky alone. Swapped, it would turn about the light's own
    // tilted axis.
    const Vector3 sun = Engine::AngleAxis(Yaw, Axis::Up) * mood.DirectionalLightOrientation;

    Engine::ShaderValues& globals = Engine::Shader::Globals();
    globals.SetColor("_AmbientLightColor", mood.AmbientLightColor);
    globals.SetFloat("_HeroLightIntensity", mood.HeroLightIntensity);
    globals.SetVector("_HeroLightWorldPos", Vector4(HeroLightWorldPos + Axis::Up * mood.HeroLightOffset, 0.0f));
    globals.SetColor("_HeroLightColor", mood.HeroLightColor);
    globals.SetFloat("_HeroLightRange", mood.HeroLightRange);
    globals.SetFloat("_DirectionalLightIntensity", mood.DirectionaLightIntensity);
    globals.SetColor("_DirectionalLightColor", mood.DirectionalLightColor);
    globals.SetVector("_DirectionalLightOrientation", Vector4(sun, 0.0f));
    globals.SetColor("_VerticalFogColor", mood.VerticalFogColor);
    globals.SetVector("_VerticalFogRamp", Vector4(mood.VerticalFogRamp, 0.0f, 0.0f));
}

} // namespace View
