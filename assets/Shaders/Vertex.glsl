// What the engine gives every vertex shader.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_tint;
layout(location = 4) in float a_emission;

uniform mat4 u_localToWorld;
uniform mat3 u_normalToWorld;
uniform mat4 u_worldToClip;
uniform mat3 u_viewAxes;    // the camera's right, up and forward
uniform vec4 u_uvTransform; // tiling, offset

// Sets gl_Position, and returns the position in the world.
vec3 PlaceVertex()
{
    vec4 world = u_localToWorld * vec4(a_position, 1.0);
    gl_Position = u_worldToClip * world;
    return world.xyz;
}

vec3 WorldNormal()
{
    vec3 normal = u_normalToWorld * a_normal;
    return normal * inversesqrt(max(dot(normal, normal), 1e-30));
}

vec2 Tiled(vec2 uv)
{
    return uv * u_uvTransform.xy + u_uvTransform.zw;
}

// 0 where the surface faces the camera, 1 at its outline.
float Rim(vec3 normal)
{
    return 1.0 - clamp(dot(normal, -u_viewAxes[2]), 0.0, 1.0);
}
