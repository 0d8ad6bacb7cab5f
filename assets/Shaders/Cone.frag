#include "Texture.glsl"

uniform float _Value;

in vec4 v_color;

out vec4 o_color;

void main()
{
    const float Softness = 0.015;
    float behindFront = _Value * (1.0 + Softness) - v_uv.y;
    float filled = smoothstep(0.0, Softness, behindFront);
    float front = 1.0 - smoothstep(0.0, 0.25, behindFront);
    o_color = Texel() * v_color * filled * (0.65 + 0.35 * front);
}
