/*
 * Searches, measures and recombines closed outlines held as lists of shared points. Most look-ups
 * give Cheapest a cost for each point, with infinity for those that do not qualify. Splicing cuts
 * an outline at two indices and joins the arcs to a trail. The lists are copied freely but their
 * points are not, so what SetIds writes shows in every list that holds the same points.
 */
#include "geometry/Outline.h"

#include <algorithm>

#include "kit/MathUtils.h"

namespace frelm::Outline {
namespace {

// The first index of the lowest cost; an infinite cost rules a point out.
template <class Cost>
int Cheapest(const PointList& points, Cost cost) {
    int best = -1;
    float lowest = INFINITY;
    for (int i = 0; i < std::ssize(points); ++i) {
        if (const float value = cost(*points[i]); value < lowest) {
            lowest = value;
            best = i;
        }
    }
    return best;
}

bool LiesOnEdge(const Point& point, int side) {
    return point.isEdgeOfTheWorld && (side == 0 || point.Side() == side);
}

// Half open: the point at end is left out, and an end at or before first gives an empty list.
PointList Range(const PointList& points, int first, int end) {
    return {points.begin() + first, points.begin() + std::max(first, end)};
}

}  // namespace

// Callers can pass a look-up's result straight in: a -1 ends the construction here instead of
// reading outside the list.
const Point& At(const PointList& points, int index) {
    if (index < 0 || index >= std::ssize(points)) throw Cancelled("no such outline point");
    return *points[index];
}

PointList Reversed(PointList points) {
    std::ranges::reverse(points);
    return points;
}

PointList Joined(const std::vector<PointList>& parts) {
    PointList joined;
    for (const PointList& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// An outlineID of -2 survives the renumbering, while index is overwritten regardless.
void SetIds(const PointList& points) {
    constexpr int Reserved = -2;
    for (int i = 0; i < std::ssize(points); ++i) {
        points[i]->index = i;
        if (points[i]->outlineID != Reserved) points[i]->outlineID = i;
    }
}

std::vector<Vec2> FlatPositions(const PointList& points) {
    std::vector<Vec2> positions;
    positions.reserve(points.size());
    for (const PointPtr& point : points) positions.push_back(point->worldPosition2D);
    return positions;
}

Rect Box(const PointList& points) {
    // Starts inside out so that the first point sets both corners; an empty list leaves it that
    // way.
    Rect box{{FlatSize, FlatSize}, {0, 0}};
    for (const PointPtr& point : points) box.Enclose(point->worldPosition2D);
    return box;
}

double SignedArea(const PointList& points) {
    double sum = 0;
    // Starting with the last point as previous includes the closing edge. The square (0,0), (1,0),
    // (1,1), (0,1) sums to 2 and gives an area of 1.
    for (std::size_t i = 0, previous = points.size() - 1; i < points.size(); previous = i++) {
        const Vec2 a = points[previous]->worldPosition2D;
        const Vec2 b = points[i]->worldPosition2D;
        sum += double{a.x} * b.y - double{b.x} * a.y;
    }
    return sum / 2;
}

bool ContainsPoint(const PointList& points, Vec2 position) {
    return MathUtils::IsPointInside(ToVec3(position), FlatPositions(points));
}

int GetIndexByPosition(const PointList& points, Vec2 position) {
    return Cheapest(points, [position](const Point& p) { return (p.worldPosition2D - position).SqrLength(); });
}

// Not across the seam: less than half the texture away in u. Halves parted at u = 0.5 would part points that stand
// side by side on the meridian opposite the seam, and send a trail there to a vertex far along the outline.
int GetNearestIndex(const PointList& points, const Point& point) {
    // An empty list also gives 0, so the result is an index only if the list has points.
    return std::max(0, Cheapest(points, [&point](const Point& p) {
                        return p.isEdgeOfTheWorld || std::abs(p.uvcoordinate.x - point.uvcoordinate.x) > 0.5f
                                   ? INFINITY
                                   : (p.worldPosition3D - point.worldPosition3D).SqrLength();
                    }));
}

PointList GetEdges(const PointList& points) {
    PointList edges;
    std::ranges::copy_if(points, std::back_inserter(edges), [](const PointPtr& p) { return p->isEdgeOfTheWorld; });
    return edges;
}

int GetEdgeIndex(const PointList& points, bool chooseTop, int side) {
    return Cheapest(points, [=](const Point& p) {
        const float v = p.uvcoordinate.y;
        // With a side given, the search for the top ignores points at v = 0: a side that has only
        // its bottom corner gives -1.
        return !LiesOnEdge(p, side) || (chooseTop && side != 0 && v <= 0) ? INFINITY : chooseTop ? -v : v;
    });
}

int GetNearestEdgeIndex(const PointList& points, bool chooseTop, int side, const Point& point, bool skipFirst) {
    const auto nearestBut = [&](const Point* skipped) {
        return Cheapest(points, [&](const Point& p) {
            // Only points strictly beyond count. Going up from v = 0.4 with seam points at 0.3,
            // 0.5 and 0.7, the first is 0.5 and skipFirst gives 0.7; without the 0.7 it falls back
            // to 0.5. A side of 0 does not mean both here.
            const float beyond = (p.uvcoordinate.y - point.uvcoordinate.y) * (chooseTop ? 1.0f : -1.0f);
            return p.isEdgeOfTheWorld && p.Side() == side && beyond > 0 && &p != skipped ? beyond : INFINITY;
        });
    };
    const int first = nearestBut(nullptr);
    const int second = skipFirst && first >= 0 ? nearestBut(points[first].get()) : -1;
    return second >= 0 ? second : first;
}

int GetSide(const PointList& points) {
    const int top = GetEdgeIndex(points, true);
    return top < 0 || IsOnBothSide(points) ? 0 : points[top]->Side();
}

bool IsClockwise(const PointList& points) {
    // An outline off the seam counts as clockwise. Otherwise the answer hangs on which point the
    // list starts with, so rotating the list can change it.
    return !IsOnEdge(points) || (points.front()->Side() > 0) != (GetEdgeIndex(points, true) == 0);
}

bool CheckClockwise(const PointList& points, int indexExit, int indexEnter) {
    // True when the shorter way from exit to entry runs down the list. Of 10 points, 2 to 9 is
    // shorter through 0 and gives true; 2 to 4 gives false.
    return (indexExit < indexEnter) == (std::ssize(points) / 2 < std::abs(indexExit - indexEnter));
}

bool IsOnBothSide(const PointList& points) {
    // Asks for the lowest point because the search for the highest would miss a side with only a
    // bottom corner.
    return GetEdgeIndex(points, false, 1) >= 0 && GetEdgeIndex(points, false, -1) >= 0;
}

int GetCornerIndex(const PointList& points, int side, bool top) {
    return Cheapest(points, [=](const Point& p) {
        return p.isCorner && LiesOnEdge(p, side) && (p.uvcoordinate.y > 0.5f) == top ? 0 : INFINITY;
    });
}

bool IsOnBothCorner(const PointList& points) {
    const auto onSide = [&](int side) {
        return GetCornerIndex(points, side, true) >= 0 || GetCornerIndex(points, side, false) >= 0;
    };
    return onSide(1) && onSide(-1);
}

bool IsOnFourthCorner(const PointList& points) {
    const auto onRow = [&](bool top) {
        return GetCornerIndex(points, 1, top) >= 0 && GetCornerIndex(points, -1, top) >= 0;
    };
    return onRow(true) && onRow(false);
}

PointList GetSegmentFromList(const PointList& points, int indexStart, int indexEnd, bool ascend) {
    const int count = static_cast<int>(points.size());
    // Only the end is clamped; a start past the list throws. Both are checked before the loop,
    // which would not stop at an index outside the list.
    indexEnd = std::min(indexEnd, count - 1);
    At(points, indexStart);
    At(points, indexEnd);
    PointList segment{points[indexStart]};
    for (int i = indexStart; i != indexEnd;) {
        // Adding count - 1 steps back without going negative. Of 5 points, 1 to 3 descending gives
        // 1, 0, 4, 3. Equal indices give one point, not a full round.
        i = (i + (ascend ? 1 : count - 1)) % count;
        segment.push_back(points[i]);
    }
    return segment;
}

std::pair<PointList, PointList> SpliceCandidates(const PointList& points, const PointList& trail, int indexExit,
                                                 int indexEnter) {
    At(points, indexExit);
    At(points, indexEnter);
    const int count = static_cast<int>(points.size());
    const int low = std::min(indexExit, indexEnter);
    const int high = std::max(indexExit, indexEnter);
    // The trail is turned to run from the lower index to the higher. With 10 points, exit 2 and
    // entry 6, direct is 0, 1, trail, 7, 8, 9 and around is 2 to 5 followed by the trail
    // backwards.
    const PointList upward = indexExit < indexEnter ? trail : Reversed(trail);
    PointList direct = Joined({Range(points, 0, low), upward, Range(points, high + 1, count)});
    PointList around = Joined({Range(points, low, std::max(high, low + 1)), Reversed(upward)});
    // When the ends lie more than half the list apart, the arc between them holds most of the
    // outline, so around goes first.
    if (high - low > count / 2) std::swap(direct, around);
    return {std::move(direct), std::move(around)};
}

PointList Splice(const PointList& points, const PointList& trail, int indexExit, int indexEnter) {
    auto [first, second] = SpliceCandidates(points, trail, indexExit, indexEnter);
    // Area decides here, so the order of the candidates matters only on a tie.
    return Area(first) >= Area(second) ? std::move(first) : std::move(second);
}

}  // namespace frelm::Outline
