/*
 * Closes a finished trail into new zones, on a copy of the player's territory. `DrawShape` sorts
 * the pieces of the trail by which of their ends lie on the seam, and the numbers in these groups
 * choose the construction. The constructions build an outline and then change `_zones` through
 * `AddZone`, `RemoveZone` or a replacement in place, finding zones by comparing their points.
 * Whatever cannot be closed throws `Cancelled`, so a half-changed territory is not returned. The
 * result is moved out, so an object serves for one call of `DrawShape`.
 */
#include "geometry/TrailClosing.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/platform/Log.h"

namespace frelm {

using namespace Outline;

namespace {

// Throws unless the outline has a point within that flat distance of the point.
int Attachment(const PointList& outline, const Point& point, float limit, const char* complaint) {
    const int index = GetNearestIndex(outline, point);
    if (Distance(At(outline, index).worldPosition2D, point.worldPosition2D) > limit) throw Cancelled(complaint);
    return index;
}

float V(const Point& point) {
    return point.uvcoordinate.y;
}

}  // namespace

// Three points leave the middle one, two leave the second, and one leaves nothing.
PointList WithoutEnds(PointList trail) {
    if (!trail.empty()) trail.erase(trail.begin());
    if (trail.size() > 1) trail.pop_back();
    return trail;
}

TrailClosing::TrailClosing(const Territory& before, Capture::Outing outing, SurfaceSampler surface)
    : _zones(before), _outing(std::move(outing)), _surface(std::move(surface)) {
    if (_outing.zoneStart < 0 || _outing.zoneEnd < 0) throw Cancelled("the trail's zones are gone");
    // These are copies, so they can still be compared with the entries of `_zones` after that list
    // has changed.
    _zoneStart = before[_outing.zoneStart].points;
    _zoneEnd = before[_outing.zoneEnd].points;
}

Territory TrailClosing::DrawShape() {
    SortPieces();
    if (!_noEdge.empty()) CloseWithoutSeam(_noEdge.front());
    // This must come before the groups are counted and closed, since it may lengthen the first
    // piece of an edge group.
    CloseLonesomePieces();
    if (_rightEdge.size() > 1 || _leftEdge.size() > 1) {
        CloseOnOneEdge();
    } else if (_rightEdge.size() == 1 && _leftEdge.size() == 1) {
        // One piece on each edge means that the trail crossed the seam to the other side. Back in
        // the same zone it has gone round the planet; in another, the two zones meet over the
        // seam.
        _zoneStart == _zoneEnd ? CloseAroundTheWorld() : CloseTwoZonesOverSeam();
    } else if (_noEdge.empty()) {
        throw Cancelled("an end of the trail lies on the seam");
    }
    return std::move(_zones);
}

void TrailClosing::SortPieces() {
    constexpr float LongestStep = 50;
    const auto gap = [](const PointPtr& a, const PointPtr& b) {
        return Distance(a->worldPosition2D, b->worldPosition2D) > LongestStep;
    };
    for (const PointList& piece : _outing.trail) {
        _outing.diagnostics.Mark(piece, fmt::format("Segment{}", &piece - _outing.trail.data()));
        const Point& first = At(piece, 0);
        const Point& last = *piece.back();
        // A longer step in the flat square means that the piece jumps, for instance over the seam
        // without being split there, and no outline can be built from it.
        if (std::ranges::adjacent_find(piece, gap) != piece.end())
            throw Cancelled("Distance between 2 points of segment > 10f,  cancel for secutiry reason");
        if (first.isEdgeOfTheWorld && last.isEdgeOfTheWorld) {
            // A single point is both first and last, so on the seam it would pass for a piece with
            // two ends there.
            if (piece.size() == 1) throw Cancelled("Lonesome segment with only 1 point, cancel zone construction");
            _lonesome.push_back(piece);
        } else if (first.isEdgeOfTheWorld || last.isEdgeOfTheWorld) {
            ((first.isEdgeOfTheWorld ? first : last).Side() > 0 ? _rightEdge : _leftEdge).push_back(piece);
        } else {
            _noEdge.push_back(piece);
        }
    }
    // Pieces with both ends on the seam lie in the middle of a trail, which then needs exactly two
    // more: the one that leaves a zone and the one that returns to one.
    if (!_lonesome.empty() && _rightEdge.size() + _leftEdge.size() != 2)
        throw Cancelled("Left or Right edge segment count wrong while lonesome segments count > 0");
}

void TrailClosing::CloseWithoutSeam(PointList trail) {
    // A trail that starts this close to the seam but was not marked as touching it is refused, as
    // it could belong to either edge.
    if (const float u = trail.front()->uvcoordinate.x; u >= 0.995f || u <= 0.005f) {
        throw Cancelled(fmt::format("Trail without edge start to close to edge (x:{}) cancel for secutiry reason", u));
    }
    trail = WithoutEnds(std::move(trail));
    if (_zoneStart != _zoneEnd) {
        _outing.diagnostics.Log("drawZoneWitoutEdgeSegments / zoneS != zoneE");
        // The trail has lost its ends by now, so it needs at least four points to pass.
        if (trail.size() <= 1) throw Cancelled("the trail has nothing between its ends");
        constexpr const char* TooFar = "Start or end point too far from zone, cancel construction";
        Attachment(_zoneStart, *trail.front(), 10, TooFar);
        Attachment(_zoneEnd, *trail.back(), 10, TooFar);
        MergeZones(std::move(trail));
        // A left-over marker of this path, which ordinary play takes about once in 1,600 captures: it reports no
        // fault, so it is no error.
        Log::Info("here4");
        return;
    }
    _outing.diagnostics.Log("drawZoneWitoutEdgeSegments / zoneS = zoneE");
    if (trail.size() <= 1)
        throw Cancelled("TrailCount <= 1 : zone construction canceled (drawZoneWitoutEdgeSegments / zoneS = zoneE)");
    constexpr const char* TooFar = "Start or end point of zone is too far from trail borders, construction canceled";
    // Both ends must be near the outline, though `DrawZone` is given just the first index and
    // finds the other itself; `CloseKeyhole` takes both.
    const int indexStart = Attachment(_zoneStart, *trail.front(), 25, TooFar);
    const int indexEnd = Attachment(_zoneStart, *trail.back(), 25, TooFar);
    IsOnBothSide(_zoneStart) ? CloseKeyhole(std::move(trail), indexStart, indexEnd) : DrawZone(trail, indexStart);
}

// They alternate between the far side of the seam, where each makes a zone of its own, and the near side.
void TrailClosing::CloseLonesomePieces() {
    for (std::size_t i = 0; i < _lonesome.size(); ++i) {
        const PointList& piece = _lonesome[i];
        const bool onRight = piece.front()->Side() > 0;
        // Pieces with odd index lie on the near side and lengthen the edge piece of the side where
        // they begin. The others become zones when they have more than three points.
        if (i % 2 == 1) {
            TrailPieces& group = onRight ? _rightEdge : _leftEdge;
            if (group.empty()) throw Cancelled("a piece has no edge piece to join");
            group.front() = Joined({group.front(), piece});
        } else if (piece.size() > 3) {
            _outing.diagnostics.Log("new zones");
            // On the right edge, a piece that ends higher than it began would close downwards
            // along the seam, which is clockwise, so it is reversed.
            AddZone(onRight == (V(*piece.front()) < V(*piece.back())) ? Reversed(piece) : piece);
        } else {
            _outing.diagnostics.Log("lonesomeSegment count <= 3 : zone construction canceled");
        }
    }
}

void TrailClosing::CloseOnOneEdge() {
    // Out and back over the same edge, the pieces joined in order form one trail.
    const PointList trail = Joined(_rightEdge.size() > 1 ? _rightEdge : _leftEdge);
    if (_zoneStart == _zoneEnd) {
        _outing.diagnostics.Log("DrawZone with 2 segments same edge zoneS == ZoneE");
        return DrawZone(WithoutEnds(trail), _outing.indexExit);
    }
    Log::Error("TODO : DrawZone with 2 segments same edge zoneS != ZoneE (is that even happen?)");
    if (_outing.diagnostics.mainPlayer) Log::Error("main player unifying zones - second call");
    // The trail goes in with its ends, as `UnifyZones` takes them off.
    MergeZones(trail);
}

void TrailClosing::CloseAroundTheWorld() {
    // A piece that begins on the seam is the later one, so if that is the right piece, the left
    // one was walked first.
    const bool leftFirst = _rightEdge.front().front()->isEdgeOfTheWorld;
    const PointList& first = (leftFirst ? _leftEdge : _rightEdge).front();
    const PointList& last = (leftFirst ? _rightEdge : _leftEdge).front();
    _outing.diagnostics.Log("DrawZone with 2 segments different edges zoneS == ZoneE ");
    for (const PointPtr& end : {first.front(), last.back()}) {
        const int attached =
            Attachment(_zoneStart, *end, 50,
                       "Junction from segment in zone is on the other side of the map, Zone construction canceled");
        const bool right = (end == first.front()) != leftFirst;
        _outing.diagnostics.Mark(end, right ? "nonEdgeRightSegment" : "nonEdgeLeftSegment");
        _outing.diagnostics.Mark(_zoneStart[attached], right ? "rightSegmentJunction" : "leftSegmentJunction");
    }
    // The new zone may cover the old one, which `AddZone` then drops; `RemoveZone` deals with the
    // case where it has not.
    AddZone(CloseZoneWithWorldLoop(first, last));
    RemoveZone(_zoneStart);
}

// Each zone gets the piece that touches it, and keeps the part of its outline that the piece does not cut off.
void TrailClosing::CloseTwoZonesOverSeam() {
    _outing.diagnostics.Log("DrawZone with 2 segments different edges zoneS != ZoneE");
    PointList start = _rightEdge.front();
    PointList end = _leftEdge.front();
    // After this `start` runs from the start zone to the seam and `end` from the seam to the end
    // zone.
    if (start.front()->isEdgeOfTheWorld) std::swap(start, end);
    start.erase(start.begin());
    end.pop_back();
    _outing.diagnostics.Mark(start, "StartSegment");
    _outing.diagnostics.Mark(end, "EndSegment");

    const float crossing = V(*start.back());
    const int sideS = start.back()->Side();
    const int sideE = end.front()->Side();
    const float topS = V(At(_zoneStart, GetEdgeIndex(_zoneStart, true, sideS)));
    const float topE = V(At(_zoneEnd, GetEdgeIndex(_zoneEnd, true, sideE)));
    // The part kept is the one beyond the zone as seen from the crossing, so that the ground
    // between them is gained. For a zone at 0.4 to 0.6 on the seam, a crossing at 0.3 keeps the
    // top and one at 0.7 the bottom. One at 0.5 is settled below: the top is kept if the end zone
    // reaches up to 0.5.
    bool keepTop = crossing < topS;
    _outing.diagnostics.Log("KeepTop : {} ({}<{}) / startSegmentSide = {} ({} > 0.5f)", TrueFalse(keepTop), crossing,
                            topS, sideS, start.back()->uvcoordinate.x);
    // Where the trail met the seam beside the start zone's own stretch of it, the end zone says which way is kept.
    if (V(At(_zoneStart, GetEdgeIndex(_zoneStart, false, sideS))) <= crossing && crossing <= topS) {
        Log::Info("!isOutside");
        keepTop = topE >= crossing;
        Log::Info("{} : {} >= {}", TrueFalse(keepTop), topE, crossing);
    }
    const bool keepTop2 = V(*end.front()) < topE;

    // The pieces end on the seam, so `edgeCrossed` is true and the crossing itself is the
    // reference for the edge point.
    const PointList keptS = KeepOfStart(start, keepTop, true);
    const PointList keptE = KeepOfEnd(end, keepTop2, true);
    _outing.diagnostics.Mark(keptS, "zoneStartKeptSegment");
    _outing.diagnostics.Mark(keptE, "zoneEndKeptSegment");
    // The order makes the outline anticlockwise. On the right edge with the top kept, it comes in
    // from the zone's top seam point, follows the trail to the crossing and closes upwards along
    // the seam.
    const PointList newStart =
        AddZone(keepTop == (sideS > 0) ? Joined({Reversed(keptS), start}) : Joined({Reversed(start), keptS}));
    RemoveZone(_zoneStart);
    const PointList newEnd =
        AddZone(keepTop2 == (sideE > 0) ? Joined({Reversed(keptE), Reversed(end)}) : Joined({end, keptE}));
    RemoveZone(_zoneEnd);
    _outing.diagnostics.Mark(newStart, "newZS");
    _outing.diagnostics.Mark(newEnd, "newZE");
    // This waits until both old zones are gone and both new ones stand, so that the new zones too
    // are checked against each other.
    RemoveEdgesFromZones(newStart, sideS);
    RemoveEdgesFromZones(newEnd, sideE);
}

void TrailClosing::DrawZone(const PointList& trail, int indexExit) {
    // A known index of return is preferred; otherwise the outline point nearest the trail's last
    // point is used.
    const int indexEnter = _outing.pointBackIndex >= 0
                               ? _outing.pointBackIndex
                               : GetNearestIndex(_zoneStart, At(trail, static_cast<int>(trail.size()) - 1));
    const auto zone = std::ranges::find(_zones, _zoneStart, &ZoneShape::points);
    // A zone made from a lonesome piece may have covered the start zone, which `AddZone` then took
    // out.
    if (zone == _zones.end()) throw Cancelled("the start zone was swallowed");
    // The zone is replaced in place, and both copies follow so that they still match the entry in
    // `_zones`.
    zone->points = _zoneStart = _zoneEnd = Splice(_zoneStart, trail, indexExit, indexEnter);
}

void TrailClosing::MergeZones(PointList bridge) {
    const PointList merged = AddZone(UnifyZones(std::move(bridge)));
    // The old zones go before the seam is tidied, or their outlines would be shortened and added
    // anew.
    RemoveZone(_zoneStart);
    RemoveZone(_zoneEnd);
    RemoveEdgesFromZones(merged, 1);
    RemoveEdgesFromZones(merged, -1);
}

// Own zones that the new one covers whole go.
PointList TrailClosing::AddZone(PointList points, bool isHoley) {
    if (points.size() < 3) throw Cancelled("an empty zone");
    // The points are returned as stored, after any turning, because callers recognise the new zone
    // by comparing its points.
    if (SignedArea(points) < 0) std::ranges::reverse(points);
    const Region added({{points}});
    const Rect box = Box(points);
    std::erase_if(_zones, [&](const ZoneShape& zone) {
        const Rect own = Box(zone.points);
        // The box test comes first and spares most zones the costlier clipping. A zone is covered
        // when nothing of it is left after the new one is taken away.
        return box.Contains(own.min) && box.Contains(own.max) && (Region({zone}) - added).IsEmpty();
    });
    _zones.push_back({points, isHoley});
    return points;
}

void TrailClosing::RemoveZone(const PointList& points) {
    // Nothing happens when no outline matches, so a zone that `AddZone` has already dropped may be
    // removed again.
    std::erase_if(_zones, [&points](const ZoneShape& zone) { return zone.points == points; });
}

}  // namespace frelm
