#include "Color.glsl"

uniform vec4 _Color;
uniform float _Time;

in vec3 v_world;

out vec4 o_color;

void main()
{
    float across = v_world.x + v_world.z;
    float sway = 0.8 * sin(2.3 * across + 1.7 * _Time) + 0.5 * sin(3.9 * (v_world.x - v_world.z) - 1.1 * _Time);
    float wave = 0.5 + 0.5 * sin(5.0 * v_world.y + 1.5 * across + sway - 3.0 * _Time);

    // Only a bright gate gets white crests; a closed one barely stirs.
    float brightness = Luminance(_Color.rgb);
    vec3 crest = vec3(brightness * brightness * wave * wave * wave);
    o_color = Premultiplied(vec4(_Color.rgb * (0.72 + 0.28 * wave) + crest, _Color.a));
}
