#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector.h"

namespace frelm {

// A line through points, closed and filled even-odd if asked, and thickened by a radius.
class Shape2D {
public:
    Shape2D() = default;
    Shape2D(std::vector<Vec2> points, bool filled, float radius = 0);

    const Rect& Box() const { return _box; }
    bool Contains(Vec2 point) const;
    // Quickest when `small` is the one with fewer points.
    bool Overlaps(const Shape2D& small) const;
    // The fraction of the way from one end to the other at which the segment first crosses the line.
    std::optional<float> FirstCrossing(Vec2 from, Vec2 to) const;

private:
    std::size_t EdgeCount() const;
    template <class Visit>
    bool AnyEdgeNear(const Rect& area, Visit visit) const;

    std::vector<Vec2> _points;
    std::vector<Rect> _runBoxes;  // each round a run of edges, so that a query skips most of a long outline
    Rect _box;
    float _radius = 0;
    bool _filled = false;
};

}  // namespace frelm
