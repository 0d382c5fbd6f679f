// u runs along the ribbon. The wipe eats _TileSubstract of it both ways from _StartMask. _Stripes, when not 0, is how
// many bands of _StripeColor lie in one unit.
uniform float _StartMask;
uniform float _TileSubstract;
uniform float _Stripes;
uniform vec4 _StripeColor;
VARYING vec3 vLight;
VARYING float vAlong;
#ifdef VERTEX
void main() {
    vLight = lit(vec3(1.0), place(aPosition));
    vAlong = aUv.x;
}
#else
void main() {
    float past = abs(vAlong - _StartMask) - _TileSubstract;
    if (past < 0.0) discard;
    vec3 color = fract(vAlong * _Stripes) > 0.5 ? _StripeColor.rgb : mix(_Color.rgb, vec3(1.0), 0.3);
    fragment = vec4(_TileSubstract > 0.0 && past < 1.5 ? vec3(1.0) : color * vLight, 1.0);
}
#endif
