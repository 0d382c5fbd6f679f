// The air round a globe of the object's scale: a ring (uv.x is 0 inside, 1 outside) stood on the globe's outline.
VARYING float vOut;
#ifdef VERTEX
void main() {
    vec3 toEye = uEye - aOrigin;
    float radius = aScale.x * 0.5;
    float ratio = min(radius / length(toEye), 0.99);
    vec3 axis = normalize(toEye);
    vec3 side = normalize(cross(axis, abs(axis.y) < 0.9 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0)));
    vec3 away = side * aPosition.x + cross(axis, side) * aPosition.y;
    vec3 normal = axis * ratio + away * sqrt(1.0 - ratio * ratio);
    gl_Position = uViewProjection * vec4(aOrigin + normal * radius * mix(0.99, 1.075, aUv.x), 1.0);
    vOut = aUv.x;
}
#else
void main() { fragment = vec4(_Color.rgb, 0.6) * (_Color.a * (1.0 - vOut) * (1.0 - vOut) * (1.0 - vOut)); }
#endif
