// The top vertices, which are black, rise with the slab; the planet's centre is the origin.
uniform vec4 _ShadowColor;
uniform float _hight;
uniform float _startHight;
uniform float _lerp;
VARYING vec3 vColor;
#ifdef VERTEX
void main() {
    float sunk = _hight * (1.0 - _lerp) / (1.0 - _startHight) * (1.0 - aColor.r);
    vColor = lit(_ShadowColor.rgb * mix(1.0, 0.88, aColor.r), place(aPosition - normalize(aPosition) * sunk));
}
#else
void main() { fragment = vec4(vColor, 1.0); }
#endif
