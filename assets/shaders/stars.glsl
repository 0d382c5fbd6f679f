// Each vertex is a corner (uv) of a star that lies infinitely far in the direction of its position.
VARYING vec3 vStar;
#ifdef VERTEX
void main() {
    vec4 far = uViewProjection * vec4(aPosition, 0.0);
    gl_Position = vec4(far.xy + aUv * aNormal.x * vec2(uScreen.y / uScreen.x, 1.0) * far.w, far.ww);
    vStar = vec3(aUv, 0.65 + 0.35 * sin(uTime * 1.7 + aNormal.y));
}
#else
void main() { fragment = vec4(vStar.z * clamp((1.0 - dot(vStar.xy, vStar.xy)) * 1.6, 0.0, 1.0)); }
#endif
