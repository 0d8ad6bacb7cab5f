// The material's texture, premultiplied; white when it has none.
in vec2 v_uv;

#ifdef TEXTURED
uniform sampler2D u_texture;

vec4 Texel()
{
    return texture(u_texture, v_uv);
}
#else
vec4 Texel()
{
    return vec4(1.0);
}
#endif
