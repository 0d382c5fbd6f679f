#include "engine/math/Vector.h"

namespace frelm {

Vec2 ClampLength(Vec2 v, float maxLength) {
    return ClampLength(ToVec3(v), maxLength).XY();
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = v.Length();
    return length > maxLength ? v * (maxLength / length) : v;
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep) {
    const float distance = Distance(from, target);
    return distance <= maxStep ? target : from + (target - from) * (maxStep / distance);
}

float Angle(Vec3 from, Vec3 to) {
    // Unlike acos, this keeps its precision for nearly parallel vectors. Adding 0 turns a dot of -0 into 0.
    return std::atan2(Cross(from, to).Length(), Dot(from, to) + 0.0f) * Rad2Deg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

}  // namespace frelm
