// Dotted with _Dots where the surface cuts a lattice of small balls, which gives no seam and no crowding at the poles.
uniform vec4 _Dots;
uniform float _DotDensity;
VARYING vec3 vColor;
VARYING vec3 vLattice;
VARYING vec3 vWorld;
#ifdef VERTEX
void main() {
    vWorld = place(aPosition);
    vColor = lit(vec3(1.0), vWorld);
    vLattice = mat3(0.80, 0.36, -0.48, -0.60, 0.48, -0.64, 0.0, 0.80, 0.60) * aPosition * _DotDensity;
}
#else
void main() {
    vec3 offset = fract(vLattice) - 0.5;
    float spot = clamp((0.075 - dot(offset, offset)) * 45.0, 0.0, 1.0);
    fragment = vec4(shadowed(vColor * mix(_Color.rgb, _Dots.rgb, spot), vWorld), 1.0);
}
#endif
