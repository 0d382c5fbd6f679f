#pragma once

#include "engine/math/Vector.h"

namespace frelm {

// A rotation; the default is none. Angles are degrees, and a positive turn about y takes forward to right.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quat AngleAxis(float degrees, Vec3 axis);
    // Turns about z, then x, then y.
    static Quat Euler(Vec3 degrees);
    // The shortest rotation that takes one direction to the other.
    static Quat FromTo(Vec3 from, Vec3 to);
    // Takes forward to `forward`, and up as near to `up` as that allows.
    static Quat Look(Vec3 forward, Vec3 up = Vec3::Up);

    // The inverse of Euler, each angle in 0..360.
    Vec3 EulerAngles() const;
    Quat Normalized() const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }

    constexpr bool operator==(const Quat&) const = default;

    // `q` first, then this one.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }

    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 t = Cross(axis, v) * 2;
        return v + t * w + Cross(axis, t);
    }
};

// Both take the shorter way round; Lerp is the normalised linear blend.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

}  // namespace frelm
