#pragma once

#include <stdexcept>

#include "geometry/Point.h"

namespace frelm {

// One polygon of a territory. A holey one runs round a hole, which it reaches over a bridge.
struct ZoneShape {
    PointList points;
    bool isHoley = false;
};

using Territory = std::vector<ZoneShape>;
// A trail in walking order, in pieces that end where it crosses the seam.
using TrailPieces = std::vector<PointList>;

// Thrown by a construction that is cancelled, or that has no defined result for these outlines.
struct Cancelled : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Questions about, and surgery on, an implicitly closed list of points. Indices are positions in the list; a look-up
// that finds nothing gives -1. "Top" is v = 1, and a side is +1 for the right edge and -1 for the left.
namespace Outline {

// Throws Cancelled for an index outside the list.
const Point& At(const PointList& points, int index);
PointList Reversed(PointList points);
PointList Joined(const std::vector<PointList>& parts);
void SetIds(const PointList& points);

std::vector<Vec2> FlatPositions(const PointList& points);
Rect Box(const PointList& points);
double SignedArea(const PointList& points);  // flat; positive when anticlockwise
inline double Area(const PointList& points) {
    return std::abs(SignedArea(points));
}
bool ContainsPoint(const PointList& points, Vec2 position);

int GetIndexByPosition(const PointList& points, Vec2 position);
// The nearest in 3D among those on the point's side of the seam that are not on it; 0 when there is none.
int GetNearestIndex(const PointList& points, const Point& point);

PointList GetEdges(const PointList& points);
// The highest or lowest seam point; of either side when `side` is 0.
int GetEdgeIndex(const PointList& points, bool chooseTop, int side = 0);
// The next seam point of that side above or below the point, or with skipFirst the one after, if any.
int GetNearestEdgeIndex(const PointList& points, bool chooseTop, int side, const Point& point, bool skipFirst);
// 0 for an outline on both sides or on neither.
int GetSide(const PointList& points);
inline bool IsOnEdge(const PointList& points) {
    return GetEdgeIndex(points, true) >= 0;
}
// Guesses at the winding: from where the top seam point stands in the list, and from the order of a trail's ends.
bool IsClockwise(const PointList& points);
bool CheckClockwise(const PointList& points, int indexExit, int indexEnter);
bool IsOnBothSide(const PointList& points);
bool IsOnBothCorner(const PointList& points);
bool IsOnFourthCorner(const PointList& points);
int GetCornerIndex(const PointList& points, int side, bool top);

// From one index to the other, both included, wrapping round. Throws Cancelled for a missing index.
PointList GetSegmentFromList(const PointList& points, int indexStart, int indexEnd, bool ascend);

// The two outlines that the trail makes with the arcs between its ends; the likelier one first.
std::pair<PointList, PointList> SpliceCandidates(const PointList& points, const PointList& trail, int indexExit,
                                                 int indexEnter);
// The larger of those two.
PointList Splice(const PointList& points, const PointList& trail, int indexExit, int indexEnter);

}  // namespace Outline
}  // namespace frelm
