// Changes in brightness by _Shadow where the surface turns from the light.
uniform float _Shadow;
VARYING vec3 vColor;
#ifdef VERTEX
void main() {
    place(aPosition);
    vColor = _Color.rgb * (1.0 + _Shadow * (1.0 - dot(aNormal, uLight)));
}
#else
void main() { fragment = vec4(vColor, 1.0); }
#endif
