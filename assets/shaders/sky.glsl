// A quad that fills the view behind everything, from _Color at the top to _Low.
uniform vec4 _Low;
VARYING vec3 vColor;
#ifdef VERTEX
void main() {
    gl_Position = vec4(aUv, 1.0, 1.0);
    vColor = mix(_Low.rgb, _Color.rgb, aUv.y * 0.5 + 0.5);
}
#else
void main() { fragment = vec4(vColor, 1.0); }
#endif
