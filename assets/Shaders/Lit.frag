#include "Texture.glsl"

uniform vec3 _VerticalFogColor;
uniform vec2 _VerticalFogRamp;

in vec4 v_color;
in vec4 v_lampColorAndHeight;
in vec4 v_toLamp;

out vec4 o_color;

float Lamp()
{
    float squaredDistance = dot(v_toLamp.xyz, v_toLamp.xyz) + 1e-6;
    float reach = max(1.0 - squaredDistance, 0.0);
    float facing = v_toLamp.w * inversesqrt(squaredDistance);
    return reach * reach * clamp(0.55 + 0.6 * facing, 0.0, 1.0);
}

// It thickens with the distance from the floor: down into the pits, and up the cliffs.
float Fog()
{
    float depth = abs(v_lampColorAndHeight.w) - _VerticalFogRamp.x;
    return clamp(depth / max(_VerticalFogRamp.y - _VerticalFogRamp.x, 1e-3), 0.0, 1.0);
}

void main()
{
    vec4 texel = Texel();
#ifdef GROUND
    texel += 1.0 - texel.a;
#endif
    vec4 color = vec4(v_color.rgb + v_lampColorAndHeight.rgb * Lamp(), v_color.a) * texel;
    o_color = vec4(mix(color.rgb, _VerticalFogColor * color.a, Fog()), color.a);
}
