#pragma once

#include <cmath>

namespace frelm {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;

constexpr float Clamp(float value, float low, float high) {
    return value > high ? high : value < low ? low : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

// Like every Lerp of the engine, clamps the fraction to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

// The value wrapped into 0..length.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

// The shorter turn from one angle to another, in -180..180 degrees.
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

// The nearest integer; halves go to the even one.
inline int RoundToInt(double value) {
    return static_cast<int>(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return static_cast<int>(std::floor(value));
}

inline int CeilToInt(double value) {
    return static_cast<int>(std::ceil(value));
}

}  // namespace frelm
