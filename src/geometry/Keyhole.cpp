// When a zone goes round the planet, a trail may leave a single loop free. The whole square less that loop is then one
// outline: round the loop, over a bridge to the seam, round the four corners, and back.

#include <algorithm>

#include <fmt/core.h>

#include "geometry/TrailClosing.h"

namespace frelm {

using namespace Outline;

namespace {

bool TouchesSeam(const PointList& points) {
    return std::ranges::any_of(points, [](const PointPtr& p) { return p->isEdgeOfTheWorld || p->isCorner; });
}

// The point nearest to the seam among those with room for a bridge beside them.
int BridgeHead(const PointList& loop, const Diagnostics& diagnostics) {
    constexpr float ShortestStep = 0.3f;
    constexpr float ShortestRise = 0.2f;
    const int count = static_cast<int>(loop.size());
    int best = -1;
    float nearest = INFINITY;
    for (int i = 0; i < count; ++i) {
        // The bridge later leaves from this point and comes back to the next one, each leg at its
        // own point's height. Neighbours at nearly the same height would leave the two legs almost
        // no gap.
        const auto cramped = [&](int neighbour) {
            const Vec2 step = loop[neighbour % count]->worldPosition2D - loop[i]->worldPosition2D;
            if (step.Length() < ShortestStep) {
                diagnostics.Mark(loop[i], fmt::format("Excluded position too close {}", i));
            } else if (std::abs(step.y) < ShortestRise) {
                diagnostics.Mark(loop[i], fmt::format("Excluded y too close {}", i));
            } else {
                return false;
            }
            return true;
        };
        const Vec2 toBorder = Min(loop[i]->uvcoordinate, Vec2{1, 1} - loop[i]->uvcoordinate);
        // Points nearer to the top or bottom than to a side are passed over, because the bridge
        // runs sideways: (0.9, 0.4) is 0.1 from the side and qualifies, (0.5, 0.9) does not.
        if (cramped(i + 1) || cramped(i + count - 1) || toBorder.y < toBorder.x || toBorder.x >= nearest) continue;
        nearest = toBorder.x;
        best = i;
    }
    return best;
}

}  // namespace

void TrailClosing::CloseKeyhole(PointList trail, int indexStart, int indexEnd) {
    // At throws Cancelled when the start zone has no seam point.
    const bool reachesTop = At(_zoneStart, GetEdgeIndex(_zoneStart, true)).uvcoordinate.y > 0.999f;
    const bool ascend = (trail.front()->uvcoordinate.x < trail.back()->uvcoordinate.x) != reachesTop;
    const PointList first = GetSegmentFromList(_zoneStart, indexStart, indexEnd, !ascend);
    const PointList second = GetSegmentFromList(_zoneStart, indexStart, indexEnd, ascend);
    // The arc clear of the seam is the one round the loop. If both or neither touch it, the one
    // with more points is taken, and the second on a tie.
    const bool takeFirst =
        TouchesSeam(first) == TouchesSeam(second) ? first.size() > second.size() : TouchesSeam(second);
    PointList loop = takeFirst ? first : second;
    _outing.diagnostics.Mark(first, "DEBUG_STK");
    _outing.diagnostics.Mark(second, "DEBUG_AntiSTK");

    // Measured before DrawZone, for the comparison at the end.
    const double surfaceBefore = Area(_zoneStart);
    DrawZone(trail, _outing.indexExit);

    // Arc and trail both lead from the start index to the end index, so one of them is turned
    // round to make a single circuit.
    std::ranges::reverse(ascend ? loop : trail);
    loop.pop_back();
    loop.insert(loop.end(), trail.begin() + 1, trail.end());
    // Bridge and corner points of an earlier keyhole go before the seam test and the search for a
    // bridge head.
    std::erase_if(loop, [](const PointPtr& p) { return p->holeyZonePoint; });
    _outing.diagnostics.Mark(loop, "DEBUG_STK_CLEANED");
    const int head = TouchesSeam(loop) ? -1 : BridgeHead(loop, _outing.diagnostics);
    if (head < 0) return;

    const bool right = loop[head]->Side() > 0;
    const float u = right ? 1 : 0;
    const float from = loop[head]->uvcoordinate.y;
    const PointPtr& next = loop[(head + 1) % loop.size()];
    const float to = next->uvcoordinate.y;
    // The corners are walked away from the next point, so that the two legs do not cross. On the
    // right with from 0.6 and to 0.4, row is 1 and the path is (1, 0.6), (1, 1), (0, 1), (0, 0),
    // (1, 0), (1, 0.4).
    const float row = to < from ? 1 : 0;
    const PointList keyhole{_surface({u, from}),    Corner(u, row),     Corner(1 - u, row),
                            Corner(1 - u, 1 - row), Corner(u, 1 - row), _surface({u, to})};
    for (const PointPtr& point : keyhole) point->holeyZonePoint = true;
    _outing.diagnostics.Mark(loop[head], "DEBUG_NEARESTPOINTFROMEDGE");
    _outing.diagnostics.Mark(next, "NextPoint");
    _outing.diagnostics.Mark(keyhole.back(), "ClosePoint");
    constexpr int RightCode = 1;
    constexpr int LeftCode = 3;
    _outing.diagnostics.Log("Choose point : {}", right ? RightCode : LeftCode);
    _outing.diagnostics.Log("{}", right      ? row == 1 ? "tr,tl,bl,br" : "br,bl,tl,tr"
                                  : row == 1 ? "tl,tr,br,bl"
                                             : "bl,br,tr,tl");
    // This invalidates the reference in next, which must not be used from here on.
    loop.insert(loop.begin() + head + 1, keyhole.begin(), keyhole.end());

    const double holeyArea = Area(loop);
    const double regularArea = Area(_zoneStart);
    _outing.diagnostics.Mark(loop, "DEBUG_WITH_BORDER");
    _outing.diagnostics.Mark(_zoneStart, "DEBUG_REGULAR");
    _outing.diagnostics.Log("{}<{}", holeyArea, regularArea);
    // The keyhole wins if it is smaller than the regular zone, or if that zone shrank. With 50
    // before and 55 now, a keyhole of 60 is refused; with 30 now, it is taken.
    if (holeyArea >= regularArea && surfaceBefore <= regularArea) return;
    RemoveZone(_zoneStart);
    AddZone(std::move(loop), true);
}

}  // namespace frelm
