#include "Texture.glsl"

in vec4 v_color;

out vec4 o_color;

void main()
{
    o_color = Texel().a * v_color;
}
