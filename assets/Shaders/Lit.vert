// All light but the hero's lamp is the same across a facet, so it is worked out here and not for each pixel.
#include "Vertex.glsl"
#include "Color.glsl"

uniform vec4 _Color;
uniform float _MoodTint;
uniform float _LampStrength;
uniform float _RimStrength;
uniform float _Adaptation;

uniform vec3 _AmbientLightColor;
uniform vec3 _DirectionalLightColor;
uniform float _DirectionalLightIntensity;
uniform vec3 _DirectionalLightOrientation;
uniform vec3 _HeroLightWorldPos;
uniform vec3 _HeroLightColor;
uniform float _HeroLightIntensity;
uniform float _HeroLightRange;

out vec4 v_color;
out vec4 v_lampColorAndHeight;
out vec4 v_toLamp; // in units of its range; w is the part along the normal
out vec2 v_uv;

// The sun of most rooms stands straight overhead, which would leave all upright facets alike. The ambient light
// therefore leans in from the viewer's upper left.
vec3 Ambient(vec3 normal)
{
    vec3 strongest = u_viewAxes * vec3(-0.62, 0.45, -0.64);
    float brightness = mix(Luminance(_AmbientLightColor), 1.0, 0.5 * (1.0 - _MoodTint));
    return mix(vec3(brightness), _AmbientLightColor, _MoodTint) * (0.58 + 0.36 * dot(normal, strongest));
}

vec3 Sun(vec3 normal)
{
    vec3 toSun = -_DirectionalLightOrientation / max(length(_DirectionalLightOrientation), 1e-6);
    return _DirectionalLightColor * _DirectionalLightIntensity * 0.6 * max(dot(normal, toSun), 0.0);
}

// Evens out dark and bright rooms: at full adaptation a facet that looks up shows just its own colour in all of them.
float Exposure()
{
    const vec3 Up = vec3(0.0, 1.0, 0.0);
    return mix(1.0, 1.0 / max(Luminance(Ambient(Up) + Sun(Up)), 0.25), _Adaptation);
}

void main()
{
    vec3 world = PlaceVertex();
    vec3 normal = WorldNormal();
    vec4 albedo = a_tint * _Color;
    float lit = 1.0 - clamp(a_emission, 0.0, 1.0);

    float grazing = Rim(normal);
    vec3 rim = mix(albedo.rgb, _AmbientLightColor, 0.5) * (_RimStrength * grazing * grazing * grazing);
    vec3 shaded = albedo.rgb * (Ambient(normal) + Sun(normal)) * Exposure() + rim;
    v_color = Premultiplied(vec4(shaded * lit + albedo.rgb * a_emission, albedo.a));

    // Half grey, or a warm lamp would find nothing to light on a blue floor.
    vec3 reflectance = mix(albedo.rgb, vec3(Luminance(albedo.rgb)), 0.5);
    v_lampColorAndHeight.rgb = reflectance * _HeroLightColor * _HeroLightIntensity * _LampStrength * lit * albedo.a;
    vec3 toLamp = (_HeroLightWorldPos - world) / max(_HeroLightRange, 1e-3);
    v_toLamp = vec4(toLamp, dot(toLamp, normal));

    v_lampColorAndHeight.w = world.y;
#ifdef GROUND
    v_uv = Tiled(world.xz);
#else
    v_uv = Tiled(a_uv);
#endif
}
