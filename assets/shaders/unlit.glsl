VARYING vec4 vColor;
#ifdef VERTEX
void main() {
    place(aPosition);
    vColor = aColor * aTint * _Color;
    vColor.rgb *= vColor.a;
}
#else
void main() { fragment = vColor; }
#endif
