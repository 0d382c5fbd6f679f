/*
 * Lays a smooth curve through points and moves objects along it by distance. SetPoints measures
 * the curve into a table, Travel looks a distance up there to get a percent, and EvaluatePosition
 * turns the percent into a world position. SplineFollower chains the last two, so its speed stays
 * nearly even however the points are spaced.
 */
#include "engine/motion/Spline.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace frelm {

void Spline::SetPoints(std::vector<Vec3> points) {
    constexpr std::size_t SamplesPerSpan = 16;
    _points = std::move(points);
    // One entry of 0 gives fewer than two points a length of 0. Three points give 32 samples and
    // 33 entries.
    _distances.assign(1, 0);
    if (_points.size() < 2) return;
    const std::size_t samples = (_points.size() - 1) * SamplesPerSpan;
    Vec3 last = _points.front();
    for (std::size_t i = 1; i <= samples; ++i) {
        const Vec3 next = LocalPosition(static_cast<double>(i) / static_cast<double>(samples));
        _distances.push_back(_distances.back() + Distance(std::exchange(last, next), next));
    }
}

double Spline::Travel(float distance) const {
    if (distance <= 0) return 0;
    if (distance >= Length()) return 1;
    // The checks above leave an entry on both sides, with the later one strictly greater, so the
    // division below never meets 0. In a table of 0, 2, 4 a distance of 3 lies half way through
    // the second step: (1 + 0.5) / 2 = 0.75.
    const auto after = std::ranges::upper_bound(_distances, distance);
    const auto before = after - 1;
    const double along = (distance - *before) / (*after - *before);
    return (static_cast<double>(before - _distances.begin()) + along) / static_cast<double>(_distances.size() - 1);
}

Vec3 Spline::EvaluatePosition(double percent) const {
    return Object().TransformPoint(LocalPosition(percent));
}

// Catmull-Rom, with the end points repeated.
Vec3 Spline::LocalPosition(double percent) const {
    if (_points.empty()) return {};
    const int last = static_cast<int>(_points.size()) - 1;
    const double place = std::clamp(percent, 0.0, 1.0) * last;
    // At percent 1 the span is the last point itself with `t` at 0, and the clamp in `at` keeps
    // its neighbours in range.
    const int span = FloorToInt(place);
    const auto at = [&](int offset) { return _points[std::clamp(span + offset, 0, last)]; };
    const auto t = static_cast<float>(place - span);
    const Vec3 a = at(-1) - at(0);
    const Vec3 c = at(1) - at(0);
    const Vec3 d = at(2) - at(0);
    return at(0) + ((c - a) + ((2 * a + 4 * c - d) + (d - a - 3 * c) * t) * t) * (t / 2);
}

void SplineFollower::SetDistance(float distance) {
    // Kept unclamped; only the position stops at the ends.
    _distance = distance;
    if (spline) Object().SetPosition(spline->EvaluatePosition(spline->Travel(distance)));
}

void SplineFollower::Update() {
    if (!spline || followSpeed == 0) return;
    SetDistance(_distance + followSpeed * Time::Delta());
    MotionApplied.Raise();
}

}  // namespace frelm
