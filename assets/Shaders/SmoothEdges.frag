// Finds the direction of an edge from the four diagonal neighbours, and blurs along it.
#include "Color.glsl"

uniform sampler2D u_texture;

out vec4 o_color;

float BrightnessAt(ivec2 pixel, ivec2 last)
{
    return Luminance(texelFetch(u_texture, clamp(pixel, ivec2(0), last), 0).rgb);
}

void main()
{
    ivec2 size = textureSize(u_texture, 0);
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    float rising = BrightnessAt(pixel + ivec2(1, 1), size - 1) - BrightnessAt(pixel + ivec2(-1, -1), size - 1);
    float falling = BrightnessAt(pixel + ivec2(1, -1), size - 1) - BrightnessAt(pixel + ivec2(-1, 1), size - 1);

    // The nearer an edge runs to an axis, the longer its steps, and the further the blur reaches.
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 reach = along / (min(abs(along.x), abs(along.y)) + 0.04);
    reach *= 0.4 / max(1.0, 0.25 * max(abs(reach.x), abs(reach.y)));

    vec2 texel = 1.0 / vec2(size);
    o_color = 0.5 * (textureLod(u_texture, (gl_FragCoord.xy + reach) * texel, 0.0) +
                     textureLod(u_texture, (gl_FragCoord.xy - reach) * texel, 0.0));
}
