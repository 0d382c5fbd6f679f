// Comes before every shader. A shader is one file for both stages; its uniforms that begin with _ are the material's.
precision highp float;

layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uShadowProjection;
    vec3 uEye;
    float uTime;
    vec3 uLight;
    float uShadows;
    vec4 uFog;
    vec2 uScreen;
};

uniform vec4 _Color;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aOrigin;
layout(location = 5) in vec4 aRotation;
layout(location = 6) in vec3 aScale;
layout(location = 7) in vec4 aTint;

vec3 turned(vec3 v) {
    return v + 2.0 * cross(aRotation.xyz, cross(aRotation.xyz, v) + aRotation.w * v);
}

vec3 place(vec3 local) {
    vec3 world = aOrigin + turned(local * aScale);
    gl_Position = uViewProjection * vec4(world, 1.0);
    return world;
}

// Soft toy light: shade leans to blue, and is never dark.
vec3 lit(vec3 color, vec3 world) {
    float facing = dot(turned(aNormal), uLight);
    vec3 shaded = color * mix(vec3(0.62, 0.62, 0.76), vec3(1.02), smoothstep(-0.45, 0.95, facing));
    return mix(uFog.rgb, shaded, exp(-uFog.a * distance(world, uEye)));
}
#else
#define VARYING in
out vec4 fragment;

#if SHADOWS
uniform highp sampler2DShadow uShadowMap;

vec3 shadowed(vec3 color, vec3 world) {
    vec3 at = (uShadowProjection * vec4(world, 1.0)).xyz * 0.5 + 0.5 - vec3(0.0, 0.0, 0.001);
    bool covered = uShadows > 0.0 && all(lessThan(abs(at - 0.5), vec3(0.5)));
    return covered ? color * mix(vec3(0.8, 0.8, 0.88), vec3(1.0), texture(uShadowMap, at)) : color;
}
#else
#define shadowed(color, world) (color)
#endif
#endif
