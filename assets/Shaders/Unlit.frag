#include "Texture.glsl"
#include "Color.glsl"

in vec4 v_color;

out vec4 o_color;

void main()
{
    o_color = Texel() * v_color;
#ifdef GRAY
    o_color.rgb = Luminance(o_color.rgb) * vec3(0.7, 0.73, 0.8);
#endif
}
