// A picture of the atlas or, when the normal holds its half size and corner radius, a rounded rectangle whose uv is the
// place in it. The position's z is the width of its border; 0 fills it.
uniform highp sampler2D uAtlas;
VARYING vec4 vColor;
VARYING vec4 vShape;
VARYING vec2 vUv;
#ifdef VERTEX
void main() {
    place(vec3(aPosition.xy, 0.0));
    vUv = aNormal.x > 0.0 ? aUv : aUv / vec2(textureSize(uAtlas, 0));
    vShape = vec4(aNormal, aPosition.z);
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
}
#else
void main() {
    float pixel = abs(dFdx(vUv.x)) + abs(dFdx(vUv.y));
    if (vShape.x > 0.0) {
        vec2 q = abs(vUv) - vShape.xy + vShape.z;
        float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
        if (vShape.w > 0.0) outside = max(outside, -outside - vShape.w);
        fragment = vColor * clamp(0.5 - outside / pixel, 0.0, 1.0);
    } else {
        fragment = vColor * textureLod(uAtlas, vUv, 0.0);
    }
}
#endif
