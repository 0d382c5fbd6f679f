VARYING vec3 vColor;
#ifdef VERTEX
void main() { vColor = lit((aColor * aTint * _Color).rgb, place(aPosition)); }
#else
void main() { fragment = vec4(vColor, 1.0); }
#endif
