uniform vec4 _BlackColor;
uniform float _FadeToBlack;

out vec4 o_color;

void main()
{
    o_color = vec4(_BlackColor.rgb, 1.0) * _BlackColor.a * clamp(_FadeToBlack, 0.0, 1.0);
}
