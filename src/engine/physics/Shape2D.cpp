/*
 * Tests a thickened line or a filled outline against points, segments and other shapes. The
 * constructor boxes the edges in runs, and the tests go through AnyEdgeNear, which skips a run or
 * an edge whose box misses the area in question. Those boxes leave out the radius, so callers
 * widen the area where thickness matters.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>

namespace frelm {
namespace {

constexpr std::size_t EdgesPerRun = 16;

Rect BoxOf(Vec2 a, Vec2 b, float margin = 0) {
    return {Min(a, b) - Vec2{margin, margin}, Max(a, b) + Vec2{margin, margin}};
}

float SqrDistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    // Two equal ends give a length of 0; the fraction is then 0 instead of a division by zero, so
    // a circle's lone point can be measured too.
    const float sqrLength = (b - a).SqrLength();
    return (point - Lerp(a, b, sqrLength > 0 ? Dot(point - a, b - a) / sqrLength : 0)).SqrLength();
}

// How far along a-b it crosses c-d.
std::optional<float> Crossing(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float turn = Cross(b - a, d - c);
    // Parallel segments, or one of no length. Collinear ones that overlap also end here;
    // SegmentsWithin finds them by their ends.
    if (turn == 0) return std::nullopt;
    const float t = Cross(c - a, d - c) / turn;
    const float s = Cross(c - a, b - a) / turn;
    return t >= 0 && t <= 1 && s >= 0 && s <= 1 ? std::optional(t) : std::nullopt;
}

// Two segments that do not cross are closest at an end of one of them, so four distances suffice.
bool SegmentsWithin(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float reach) {
    return Crossing(a, b, c, d) ||
           std::min({SqrDistanceToSegment(a, c, d), SqrDistanceToSegment(b, c, d), SqrDistanceToSegment(c, a, b),
                     SqrDistanceToSegment(d, a, b)}) <= reach * reach;
}

}  // namespace

Shape2D::Shape2D(std::vector<Vec2> points, bool filled, float radius)
    : _points(std::move(points)), _radius(radius), _filled(filled) {
    if (_points.empty()) return;
    // With the closing point stored, edge i always runs from point i to point i + 1. A lone point is an edge of no
    // length.
    if (_filled || _points.size() == 1) _points.push_back(_points.front());
    Rect whole{_points.front(), _points.front()};
    for (std::size_t i = 0; i < EdgeCount(); ++i) {
        if (i % EdgesPerRun == 0) _runBoxes.push_back({_points[i], _points[i]});
        _runBoxes.back().Enclose(_points[i + 1]);
        whole.Enclose(_points[i + 1]);
    }
    _box = BoxOf(whole.min, whole.max, _radius);
}

std::size_t Shape2D::EdgeCount() const {
    return _points.empty() ? 0 : _points.size() - 1;
}

template <class Visit>
bool Shape2D::AnyEdgeNear(const Rect& area, Visit visit) const {
    for (std::size_t run = 0; run < _runBoxes.size(); ++run) {
        if (!_runBoxes[run].Overlaps(area)) continue;
        for (std::size_t i = run * EdgesPerRun, end = std::min(i + EdgesPerRun, EdgeCount()); i < end; ++i) {
            if (BoxOf(_points[i], _points[i + 1]).Overlaps(area) && visit(_points[i], _points[i + 1])) return true;
        }
    }
    return false;
}

bool Shape2D::Contains(Vec2 point) const {
    if (!_box.Contains(point)) return false;
    if (!_filled) {
        return AnyEdgeNear(BoxOf(point, point, _radius),
                           [&](Vec2 a, Vec2 b) { return SqrDistanceToSegment(point, a, b) <= _radius * _radius; });
    }
    // Counts the edges to the right of the point; an odd number means inside.
    bool inside = false;
    AnyEdgeNear({point, {_box.max.x, point.y}}, [&](Vec2 a, Vec2 b) {
        // From the lower end, so that an edge walked there and back counts exactly twice.
        if (a.y > b.y) std::swap(a, b);
        // The lower end counts and the upper does not, so at a corner where the outline goes on
        // upwards the ray flips once, not twice.
        if (point.y >= a.y && point.y < b.y && Cross(b - a, point - a) > 0) inside = !inside;
        return false;
    });
    return inside;
}

bool Shape2D::Overlaps(const Shape2D& small) const {
    if (_points.empty() || small._points.empty() || !_box.Overlaps(small._box)) return false;
    // If the outlines do not meet, each shape lies wholly within the other or wholly outside it,
    // so one point of each decides.
    if (Contains(small._points.front()) || small.Contains(_points.front())) return true;
    const float reach = _radius + small._radius;
    return AnyEdgeNear(BoxOf(small._box.min, small._box.max, _radius), [&](Vec2 a, Vec2 b) {
        return small.AnyEdgeNear(BoxOf(a, b, reach), [&](Vec2 c, Vec2 d) { return SegmentsWithin(a, b, c, d, reach); });
    });
}

std::optional<float> Shape2D::FirstCrossing(Vec2 from, Vec2 to) const {
    std::optional<float> first;
    AnyEdgeNear(BoxOf(from, to), [&](Vec2 a, Vec2 b) {
        const auto t = Crossing(from, to, a, b);
        if (t && (!first || *t < *first)) first = t;
        // Goes on through all the edges nearby, as they come in outline order, not in order along
        // the segment.
        return false;
    });
    return first;
}

}  // namespace frelm
