#include "Vertex.glsl"
#include "Color.glsl"

uniform vec4 _Color;

out vec4 v_color;
out vec2 v_uv;

void main()
{
    PlaceVertex();
    v_color = Premultiplied(a_tint * _Color);
    v_uv = Tiled(a_uv);
}
