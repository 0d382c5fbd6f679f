/*
 * Supplies float vectors in two and three dimensions as plain values, and axis-aligned areas and
 * volumes built out of them. Compound operators go through the binary ones, and the Vec3 forms of
 * Min and Max reuse the Vec2 forms for x and y, so a change to the simpler form carries over.
 * Whatever needs a square root is left non-constexpr; the rest can be evaluated at compile time.
 */
#pragma once

#include "engine/math/Scalar.h"

namespace frelm {

// A direction shorter than this normalises to zero.
inline constexpr float MinDirectionLength = 1e-5f;

struct Vec2 {
    float x = 0;
    float y = 0;

    // Compares exactly, with no tolerance, so two results that differ only by rounding are
    // unequal.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    // `k` must not be 0: the division is unguarded, which is why Normalized tests the length
    // first.
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float k) { return *this = *this * k; }

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    // The test comes before the division, so a zero vector gives zero instead of NaN; a NaN length
    // fails it too. (3, 4) has length 5 and gives (0.6, 0.8).
    Vec2 Normalized() const {
        const float length = Length();
        return length > MinDirectionLength ? *this / length : Vec2{};
    }
};

// Space is left-handed: x right, y up, z forward.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // Only declared here, because Vec3 is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vec3 Zero, One, Right, Up, Forward;

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float k) { return *this = *this * k; }

    constexpr Vec2 XY() const { return {x, y}; }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vec3 Normalized() const {
        const float length = Length();
        return length > MinDirectionLength ? *this / length : Vec3{};
    }
};

inline constexpr Vec3 Vec3::Zero{0, 0, 0};
inline constexpr Vec3 Vec3::One{1, 1, 1};
inline constexpr Vec3 Vec3::Right{1, 0, 0};
inline constexpr Vec3 Vec3::Up{0, 1, 0};
inline constexpr Vec3 Vec3::Forward{0, 0, 1};

constexpr Vec3 ToVec3(Vec2 v, float z = 0) {
    return {v.x, v.y, z};
}
constexpr Vec2 operator*(float k, Vec2 v) {
    return v * k;
}
constexpr Vec3 operator*(float k, Vec3 v) {
    return v * k;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The z that the 3D cross product would have. Positive when `b` lies counter-clockwise of `a`: (1,
// 0) and (0, 1) give 1, and swapping them gives -1.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
// Order matters, as swapping the arguments flips the result. Cross(Right, Up) is (0, 0, 1), which
// is Forward.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
// `t` is clamped, so 1.5 gives the same result as 1 and nothing is extrapolated.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

// Scale, Min and Max work component by component.
constexpr Vec2 Scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vec2 Min(Vec2 a, Vec2 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
}
constexpr Vec2 Max(Vec2 a, Vec2 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
}
constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return ToVec3(Min(a.XY(), b.XY()), a.z < b.z ? a.z : b.z);
}
constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return ToVec3(Max(a.XY(), b.XY()), a.z > b.z ? a.z : b.z);
}

// `normal` has length 1.
constexpr Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    // The dot product is how far `v` reaches along the normal, and that part is taken off: (3, 4,
    // 0) with Up leaves (3, 0, 0). A normal of length 2 would take off four times too much.
    return v - normal * Dot(v, normal);
}

// Keeps the direction and shortens only what is too long: (3, 4) with a limit of 1 becomes (0.6,
// 0.8). The 2D form runs through the 3D one with z at 0.
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);

// Lands exactly on the target when that is nearer than the step.
Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep);

// In degrees, 0..180; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);

// In degrees; negative when Cross(from, to) points against the axis.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    // All four edges count as inside.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Two spans overlap when each starts no later than the other ends, and this must hold on both
    // axes. Touching is enough: 0..1 and 1..2 overlap.
    constexpr bool Overlaps(const Rect& r) const {
        return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
    }
    // Grows to take in the point and never shrinks. A default Rect is the single point (0, 0), so
    // start from the first point, or the origin will be enclosed as well.
    constexpr void Enclose(Vec2 p) { *this = {Min(min, p), Max(max, p)}; }
};

// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    constexpr Vec3 Center() const { return (min + max) / 2; }
    // Half the size, measured from the centre: a span of -1..3 has an extent of 2.
    constexpr Vec3 Extents() const { return (max - min) / 2; }
    constexpr bool Overlaps(const Bounds& b) const {
        return min.x <= b.max.x && b.min.x <= max.x && min.y <= b.max.y && b.min.y <= max.y && min.z <= b.max.z &&
               b.min.z <= max.z;
    }
    constexpr void Enclose(Vec3 p) { *this = {Min(min, p), Max(max, p)}; }
    // Expects `b` to have its min at or below its max, as each corner is merged only with its
    // counterpart.
    constexpr void Enclose(const Bounds& b) { *this = {Min(min, b.min), Max(max, b.max)}; }
};

}  // namespace frelm
