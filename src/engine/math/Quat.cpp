/*
 * Builds, blends and takes apart rotations held as quaternions. Most results pass through
 * Normalized, so the weights and sums before it need only be right up to a common scale.
 * Directions too short to normalise give no rotation instead of a division by zero.
 */
#include "engine/math/Quat.h"

#include <glm/gtc/quaternion.hpp>

namespace frelm {
namespace {

float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quat Blend(Quat a, float weightA, Quat b, float weightB) {
    // A quaternion and its negative are the same rotation; flipping one weight takes the shorter
    // way round.
    if (Dot(a, b) < 0) weightB = -weightB;
    return Quat{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                a.w * weightA + b.w * weightB}
        .Normalized();
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Up is no use for a direction almost along it, as their cross product nearly vanishes;
    // Forward stands in there.
    return Cross(direction, std::abs(direction.y) < 0.9f ? Vec3::Up : Vec3::Forward).Normalized();
}

float WrapDegrees(float radians) {
    const float degrees = Repeat(radians * Rad2Deg, 360);
    // A tiny negative angle would wrap to just under 360; it is given as 0.
    return degrees > 359.9999f ? 0 : degrees;
}

}  // namespace

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const float half = degrees * Deg2Rad / 2;
    const Vec3 unit = axis.Normalized();
    if (unit == Vec3::Zero) return {};
    const Vec3 v = unit * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quat Quat::Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Vec3::Up) * AngleAxis(degrees.x, Vec3::Right) * AngleAxis(degrees.z, Vec3::Forward);
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    const Vec3 a = from.Normalized();
    const Vec3 b = to.Normalized();
    const float cosine = frelm::Dot(a, b);
    // For opposite directions both the cross product and 1 + cosine vanish, so a half turn about
    // any perpendicular axis is used.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    const Vec3 axis = Cross(a, b);
    // This is the half-angle quaternion before scaling: at 90 degrees the axis has length 1 and w
    // is 1, which normalise to 0.707 each, the sine and cosine of 45.
    return Quat{axis.x, axis.y, axis.z, 1 + cosine}.Normalized();
}

Quat Quat::Look(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.Normalized();
    if (f == Vec3::Zero) return {};
    const Vec3 r = Cross(up, f).Normalized();
    // With `up` along `forward`, or zero, there is no sideways axis, so the roll is left to the
    // shortest turn.
    if (r == Vec3::Zero) return FromTo(Vec3::Forward, f);
    const Vec3 u = Cross(f, r);
    // glm takes columns, which are where right, up and forward end up.
    const glm::quat q = glm::quat_cast(glm::mat3(r.x, r.y, r.z, u.x, u.y, u.z, f.x, f.y, f.z));
    return {q.x, q.y, q.z, q.w};
}

Vec3 Quat::EulerAngles() const {
    const Vec3 right = *this * Vec3::Right;
    const Vec3 up = *this * Vec3::Up;
    const Vec3 forward = *this * Vec3::Forward;
    const float level = std::hypot(forward.x, forward.z);
    // A positive turn about x tips forward down, hence the minus. As level is never negative, the
    // pitch lies in 0..90 or 270..360.
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same axis: all of it is given to the yaw.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > MinDirectionLength ? Quat{x / length, y / length, z / length, w / length} : Quat{};
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return Blend(from, 1 - t, to, t);
}

Quat Slerp(Quat from, Quat to, float t) {
    const float cosine = std::abs(Dot(from, to));
    // Near 1 the sines are too small to be good weights, and rounding could push the cosine past
    // 1, where acos gives NaN.
    if (cosine > 0.9995f) return Lerp(from, to, t);
    t = Clamp01(t);
    const float angle = std::acos(cosine);
    // The usual division by the sine of the angle is left out, as Blend normalises.
    return Blend(from, std::sin((1 - t) * angle), to, std::sin(t * angle));
}

}  // namespace frelm
