// A quad as a round blot: particles, and the blob that stands in for a shadow.
VARYING vec4 vColor;
VARYING vec2 vUv;
#ifdef VERTEX
void main() {
    place(aPosition);
    vUv = aUv;
    vColor = aTint * _Color;
    vColor.rgb *= vColor.a;
}
#else
void main() { fragment = vColor * clamp((1.0 - dot(vUv, vUv)) * 4.0, 0.0, 1.0); }
#endif
