#include "Vertex.glsl"

out vec3 v_world;

void main()
{
    v_world = PlaceVertex();
}
