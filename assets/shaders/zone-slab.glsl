// The mesh lies at _hight; as _lerp goes from 0 to 1 it rises there from _startHight.
uniform float _hight;
uniform float _startHight;
uniform float _lerp;
VARYING vec3 vColor;
VARYING vec3 vWorld;
#ifdef VERTEX
void main() {
    vWorld = place(aPosition - aNormal * (_hight - _startHight) * (1.0 - _lerp));
    vColor = lit(mix(_Color.rgb, vec3(1.0), 0.45 * (1.0 - _lerp)), vWorld);
}
#else
void main() { fragment = vec4(shadowed(vColor, vWorld), 1.0); }
#endif
