// The constructions that join two zones, or go round the planet, by way of the seam and the pole rows.

#include <algorithm>
#include <numeric>

#include "geometry/TrailClosing.h"

namespace frelm {

using namespace Outline;

namespace {

// The run of the outline from where the trail touches it to a point of the seam.
PointList GetKeepSegment(const PointList& zone, const PointList& bridge, bool startZone, bool keepTopEdge,
                         bool edgeCrossed, const Diagnostics& diagnostics) {
    // The bridge runs from the start zone to the end zone, so the start zone is touched by its
    // first point and the end zone by its last; the other end is the far one.
    const Point& first = At(bridge, 0);
    const Point& contact = startZone ? first : *bridge.back();
    const Point& far = startZone ? *bridge.back() : first;
    const int contactIndex = GetNearestIndex(zone, contact);
    // A zone on both edges has no one side of its own, so the far end of the trail says which edge
    // is meant.
    const int side = IsOnBothSide(zone) ? far.Side() : GetSide(zone);
    const int fakeEdgeIndex = edgeCrossed ? -1 : GetEdgeIndex(zone, !keepTopEdge, side);
    if (!edgeCrossed) diagnostics.Log("FakeEdgeIndex => {}", fakeEdgeIndex);
    // Where the piece ends on the seam, that end is the reference for the choice of the edge
    // point; otherwise it is the zone's own edge point at the opposite extreme.
    const Point& reference = edgeCrossed ? far : At(zone, fakeEdgeIndex);
    const int edgeIndex = GetNearestEdgeIndex(zone, keepTopEdge, side, reference, edgeCrossed);
    diagnostics.Log("EdgePointIndex => {}", edgeIndex);
    // The walk must reach the edge point over land and not along the zone's stretch of the seam.
    // An anticlockwise outline climbs the right edge, so from inland its top point is met first by
    // walking backwards: side 1 with keepTopEdge gives false. Either change alone, the left edge
    // or the bottom point, turns the direction round.
    const bool ascending = (side == 1) != keepTopEdge;
    diagnostics.Log(
        "GetKeepSegment => StartZone = {} / Side = {} / KeepTopEdge = {} / Ascend = {} / EdgePoint = {} / ContactIdex "
        "= {}",
        TrueFalse(startZone), side, TrueFalse(keepTopEdge), TrueFalse(ascending), edgeIndex, contactIndex);
    return GetSegmentFromList(zone, contactIndex, edgeIndex, ascending);
}

// The result refers to a point that the zone holds, so the zone must outlive it.
const Point& TopEdgePoint(const PointList& zone, int side = 0) {
    return At(zone, GetEdgeIndex(zone, true, side));
}

float MeanV(const PointList& points) {
    return std::accumulate(points.begin(), points.end(), 0.0f,
                           [](float sum, const PointPtr& p) { return sum + p->uvcoordinate.y; }) /
           static_cast<float>(points.size());
}

// The first, on a tie.
PointList Smaller(PointList first, PointList second) {
    return Area(second) < Area(first) ? std::move(second) : std::move(first);
}

// A zone that goes round the planet, as it is met by a trail from a zone on edge `side`, above it or below.
struct Band {
    // `top` says that the other zone lies above the band on their common edge. The contact is then
    // on the band's upper outline, and both runs start there in opposite directions. For an
    // anticlockwise band with the other zone above it on the right edge, `ascending` is true:
    // `toSameEdge` goes left along the upper outline, down the left edge and back along the lower
    // outline to the right edge.
    Band(const PointList& band, const PointList& other, const Point& contact) : side(GetSide(other)) {
        if (side == 0) throw Cancelled("the other zone lies on no one edge");
        top = TopEdgePoint(other).uvcoordinate.y > TopEdgePoint(band, side).uvcoordinate.y;
        ascending = (side > 0) == top;
        const int start = GetNearestIndex(band, contact);
        // The end of the other run is on the opposite edge, on the band's side away from the other
        // zone, so that this run too takes in the band's whole body.
        const int beyond = GetNearestEdgeIndex(band, !top, -side, At(band, GetEdgeIndex(band, top, -side)), false);
        toSameEdge = GetSegmentFromList(band, start, GetEdgeIndex(band, !top, side), ascending);
        toFarEdge = GetSegmentFromList(band, start, beyond, !ascending);
    }

    int side;
    bool top;
    bool ascending;
    PointList toSameEdge;
    PointList toFarEdge;
};

}  // namespace

// The bridge must start at the start zone, as its first point is taken for the contact.
// `edgeCrossed` is for a piece whose other end lies on the seam.
PointList TrailClosing::KeepOfStart(const PointList& bridge, bool keepTopEdge, bool edgeCrossed) const {
    return GetKeepSegment(_zoneStart, bridge, true, keepTopEdge, edgeCrossed, _outing.diagnostics);
}

// Here the bridge's last point is the contact, so a piece that comes from the seam must be passed
// in the direction of travel, seam end first.
PointList TrailClosing::KeepOfEnd(const PointList& bridge, bool keepTopEdge, bool edgeCrossed) const {
    return GetKeepSegment(_zoneEnd, bridge, false, keepTopEdge, edgeCrossed, _outing.diagnostics);
}

// Both flags are set by hand because code such as `RemoveEdgesFromZones` knows a seam point by its
// flag and not by its coordinates.
PointPtr TrailClosing::Corner(float u, float v) const {
    PointPtr corner = _surface({u, v});
    corner->isEdgeOfTheWorld = corner->isCorner = true;
    return corner;
}

// Closes a run from one edge to the other by way of a pole row; a list that has both corners of
// that row stays as it is. The run must not be empty, and may go either way. If it ends to the
// right of its start, the corner at u = 0 goes before it and the one at u = 1 after it, so that
// the closing line follows the pole row and does not cut across the map.
PointList TrailClosing::AddWordlCornerToPointLists(PointList points, bool takeTop) const {
    if (GetCornerIndex(points, 1, takeTop) >= 0 && GetCornerIndex(points, -1, takeTop) >= 0) return points;
    const float firstU = points.back()->worldPosition2D.x > points.front()->worldPosition2D.x ? 0 : 1;
    const PointPtr first = Corner(firstU, takeTop ? 1 : 0);
    const PointPtr last = Corner(1 - firstU, takeTop ? 1 : 0);
    // The two corners are one place seen from both edges, so each gets a twin of the other as its
    // junction.
    first->junction = last->Twin();
    last->junction = first->Twin();
    return Joined({{first}, points, {last}});
}

// Where the new zone now lies along the seam, the zones that face it lose the seam points that have become inland. The
// new zone keeps its own: where it meets the seam on both edges and the two disagree, the check must see it, and not an
// outline that runs straight from beside one crossing of the seam to beside the next.
void TrailClosing::RemoveEdgesFromZones(const PointList& newZone, int side) {
    constexpr float Margin = 0.01f;
    std::vector<float> ends;
    for (const PointPtr& edge : GetEdges(newZone)) {
        if (edge->Side() == side) ends.push_back(edge->uvcoordinate.y);
    }
    // Sorted heights are taken two by two as the bottom and top of a stretch: 0.2, 0.4, 0.6, 0.8
    // give 0.2 to 0.4 and 0.6 to 0.8, and a facing point at 0.5 stays. With an odd number the
    // highest is left out.
    std::ranges::sort(ends);
    for (std::size_t pair = 0; pair + 1 < ends.size(); pair += 2) {
        // The margin spares points that face the stretch's own ends: between 0.2 and 0.4, those
        // strictly between 0.21 and 0.39 go.
        const auto removable = [&](const PointPtr& p) {
            return p->isEdgeOfTheWorld && p->Side() != side && p->uvcoordinate.y > ends[pair] + Margin &&
                   p->uvcoordinate.y < ends[pair + 1] - Margin;
        };
        // The loop runs over a copy because `AddZone` and `RemoveZone` change `_zones`. A fresh
        // copy for each stretch lets the next one see the outlines already shortened.
        for (const ZoneShape& zone : Territory(_zones)) {
            PointList kept = zone.points;
            const auto first = std::ranges::find_if(kept, removable);
            if (first == kept.end() || GetSide(kept) == side || zone.points == newZone) continue;
            // `base()` is one past the last removable point, so the erased range takes in whatever
            // lies between the first and the last.
            const auto last = std::find_if(kept.rbegin(), kept.rend(), removable).base();
            _outing.diagnostics.Mark(PointList(first, last), "EdgesToRemove");
            kept.erase(first, last);
            AddZone(std::move(kept));
            RemoveZone(zone.points);
        }
    }
}

PointList TrailClosing::CloseZoneWithWorldLoop(PointList first, PointList last) const {
    const bool capped = IsOnBothCorner(_zoneStart);
    // A zone that already has both corners of a pole row is judged by its lowest seam point: above
    // the bottom row, it must hold the top one. Otherwise the mean height of the trail picks the
    // nearer pole.
    const bool fillTop = capped ? At(_zoneStart, GetEdgeIndex(_zoneStart, false)).uvcoordinate.y > 0.001f
                                : MeanV(Joined({first, last})) > 0.5f;
    const int dir = first.back()->Side();
    const bool ascending = fillTop == (dir < 0);
    // The ends at the zone go, as the run of its outline takes their place. Each piece has one end
    // on the seam and one off it, hence at least two points, so neither list becomes empty.
    first.erase(first.begin());
    last.pop_back();
    _outing.diagnostics.Mark(first, "FirstSegement");
    _outing.diagnostics.Mark(last, "LastBridgeSegment");
    // Gives a line from seam to seam: in along `last`, along the zone's outline, out along
    // `first`. `ascend` picks which of the outline's two sides is followed.
    const auto through = [&](bool ascend, std::string_view label) {
        const PointList kept = GetSegmentFromList(_zoneStart, GetNearestIndex(_zoneStart, *last.back()),
                                                  GetNearestIndex(_zoneStart, *first.front()), ascend);
        _outing.diagnostics.Mark(kept, label);
        return Joined({last, kept, first});
    };

    // The side followed is the one away from the pole to be filled, so the zone ends up inside.
    // Leaving by the right edge with the top filled, `ascending` is false and the run goes
    // anticlockwise under the zone from left to right.
    if (!capped) {
        return AddWordlCornerToPointLists(
            ascending ? Reversed(through(false, "KeptZoneSegment")) : through(true, "KeptZoneSegment"), fillTop);
    }
    // A capped zone is split by the trail, so both parts are built: `near` closes over the pole of
    // `fillTop`, `far` follows the other side of the outline and closes over the opposite pole.
    PointList near = ascending ? Reversed(through(false, "1KeptZoneSegment")) : through(true, "1KeptZoneSegment");
    PointList far = through(ascending, "2KeptZoneSegment");
    _outing.diagnostics.Log("World Loop : dir = {} / filltop{}", dir, TrueFalse(fillTop));
    near = AddWordlCornerToPointLists(std::move(near), fillTop);
    far = AddWordlCornerToPointLists(std::move(far), !fillTop);
    // With corners at both poles, each part must close over the second pole row as well.
    if (IsOnFourthCorner(_zoneStart)) {
        near = AddWordlCornerToPointLists(std::move(near), !fillTop);
        far = AddWordlCornerToPointLists(std::move(far), fillTop);
    }
    _outing.diagnostics.Mark(near, "1newZonePoints");
    _outing.diagnostics.Mark(far, "2newZonePoints");
    _outing.diagnostics.Log("{} < {}", Area(near), Area(far));
    // A zone that went round the planet must still go round it.
    const bool nearReaches = IsOnBothSide(near);
    const bool farReaches = IsOnBothSide(far);
    if (!IsOnBothSide(_zoneStart) || (nearReaches && farReaches)) return Smaller(std::move(far), std::move(near));
    return nearReaches ? near : far;
}

PointList TrailClosing::UnifyZones(PointList bridge) const {
    const Point& topS = TopEdgePoint(_zoneStart);
    const Point& topE = TopEdgePoint(_zoneEnd);
    // `CloseWithoutSeam` passes a trail already trimmed, which loses its ends a second time here;
    // of two points one is still left.
    bridge = WithoutEnds(std::move(bridge));
    // Bands are handled before the edges are compared, since the side of one top point says
    // nothing about a zone that lies on both.
    if (IsOnBothSide(_zoneStart)) return UnifyFromBand(bridge);
    if (IsOnBothSide(_zoneEnd)) return UnifyIntoBand(bridge);
    if (topS.Side() != topE.Side()) return UnifyOppositeEdges(std::move(bridge));

    // Both zones are on one edge. The higher keeps its outline to its top point and the lower to
    // its bottom point, so the ground between them along the seam is taken in. With tops at 0.7
    // and 0.3 on the right edge, the ring comes in from the start zone's top, crosses the bridge
    // and leaves at the end zone's bottom, which is anticlockwise.
    const bool startIsHigher = topS.uvcoordinate.y > topE.uvcoordinate.y;
    const PointList start = KeepOfStart(bridge, startIsHigher);
    const PointList end = KeepOfEnd(bridge, topS.uvcoordinate.y < topE.uvcoordinate.y);
    if (startIsHigher == (topS.Side() > 0)) {
        _outing.diagnostics.Log("Merge segments => first + bridge + last");
        return Joined({Reversed(start), bridge, end});
    }
    _outing.diagnostics.Log("Merge segments => last + reversed bridge + first");
    return Joined({Reversed(end), Reversed(bridge), start});
}

// The ring that results is closed over one pole or the other, whichever takes less.
PointList TrailClosing::UnifyOppositeEdges(PointList bridge) const {
    // Both closings are built and compared below, so the mean height decides just the order, and
    // with it a tie.
    const bool keepTop = MeanV(Joined({_zoneStart, _zoneEnd, bridge})) <= 0.5f;
    const bool startOnLeft = GetSide(_zoneStart) < 0;
    _outing.diagnostics.Log("{}", startOnLeft ? keepTop ? "last + bridge + first" : "rev last + rev bridge +  first"
                                  : keepTop   ? "last + rev bridge + first"
                                              : "rev first + bridge + rev last");
    const auto closed = [&](bool top) {
        const PointList ring = Joined({Reversed(KeepOfStart(bridge, top)), bridge, KeepOfEnd(bridge, top)});
        // Keeping the top points means closing over the bottom row, and the reverse. A ring left
        // clockwise is turned by `AddZone`.
        return AddWordlCornerToPointLists(startOnLeft ? Reversed(ring) : ring, !top);
    };
    return Smaller(closed(keepTop), closed(!keepTop));
}

PointList TrailClosing::UnifyFromBand(const PointList& bridge) const {
    const Band band(_zoneStart, _zoneEnd, At(bridge, 0));
    _outing.diagnostics.Log("Touching both edges || bothSideZoneStart :{} / bothSideZoneEnd : {} / side : {} / top :{}",
                            TrueFalse(true), TrueFalse(IsOnBothSide(_zoneEnd)), band.side, TrueFalse(band.top));
    _outing.diagnostics.Log("{}", band.side == -1 && band.top   ? "Unify : first rever + bridge + last"
                                  : band.side == -1 || band.top ? "Unify : first  + bridge reverse + last reverse"
                                                                : "Unify : first reverse  + bridge + last");
    // `kept` leads to the end zone's seam point away from the band, `other` to the one that faces
    // it.
    const PointList kept = KeepOfEnd(bridge, band.top);
    const PointList other = KeepOfEnd(bridge, !band.top);
    // This candidate fills the pocket between the bridge and the seam on the end zone's edge.
    const PointList joined = band.ascending ? Joined({band.toSameEdge, Reversed(kept), Reversed(bridge)})
                                            : Joined({Reversed(band.toSameEdge), bridge, kept});
    // This one leaves that pocket out and takes the rest of the way round, over the pole on the
    // end zone's side of the band.
    const PointList around = Joined({Reversed(band.toFarEdge), bridge, other});
    return Smaller(joined,
                   AddWordlCornerToPointLists(band.side < 0 && !band.top ? around : Reversed(around), band.top));
}

PointList TrailClosing::UnifyIntoBand(const PointList& bridge) const {
    // The mirror of `UnifyFromBand`: the bridge now arrives at the band, so its last point is the
    // contact.
    const Band band(_zoneEnd, _zoneStart, At(bridge, static_cast<int>(bridge.size()) - 1));
    _outing.diagnostics.Log(
        "{}", band.side == -1 ? band.top ? "s -1 top rev last+ rev bridge + first" : "s -1 !top First+Bridge+ Last"
              : band.top      ? "s 1 top First+Bridge+Last"
                              : "s 1 !top rev last+rev Bridge+first");
    const PointList joined = Joined({Reversed(KeepOfStart(bridge, band.top)), bridge, band.toSameEdge});
    const PointList around = Joined({Reversed(KeepOfStart(bridge, !band.top)), bridge, band.toFarEdge});
    // `around` needs no turning for its corners, which are placed by where the run starts and
    // ends.
    return Smaller(band.ascending ? joined : Reversed(joined), AddWordlCornerToPointLists(around, band.top));
}

}  // namespace frelm
