float Luminance(vec3 color)
{
    return dot(color, vec3(0.3, 0.59, 0.11));
}

vec4 Premultiplied(vec4 color)
{
    return vec4(color.rgb * color.a, color.a);
}
