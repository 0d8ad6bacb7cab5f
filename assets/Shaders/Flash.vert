#include "Vertex.glsl"
#include "Color.glsl"

uniform vec4 _Color;
uniform vec3 _RimlightInnerColor;
uniform vec3 _RimlightOuterColor;
uniform vec3 _TintColor;
uniform float _AmbientPower;

out vec4 v_color;
out vec2 v_uv;

void main()
{
    PlaceVertex();
    float rim = Rim(WorldNormal());
    vec4 albedo = a_tint * _Color;

    // With black rim lights this comes close to the lit look, so that a flash fades out without a jump.
    vec3 body = albedo.rgb * (_TintColor / 255.0) * max(_AmbientPower + 0.5 * (1.0 - rim), a_emission);
    vec3 glow = mix(0.55 * _RimlightInnerColor, _RimlightOuterColor, rim);
    v_color = Premultiplied(vec4(min(body + glow, 1.0), albedo.a));
    v_uv = Tiled(a_uv);
}
