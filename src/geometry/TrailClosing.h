#pragma once

#include "geometry/Capture.h"

namespace frelm {

// The constructions that splice a trail into a territory, chosen by how its pieces touch the seam. It works on a copy,
// and throws Cancelled where a trail is unsafe or an outline lacks a point that is needed.
class TrailClosing {
public:
    TrailClosing(const Territory& before, Capture::Outing outing, SurfaceSampler surface);

    Territory DrawShape();

private:
    void SortPieces();
    void CloseWithoutSeam(PointList trail);
    void CloseLonesomePieces();
    void CloseOnOneEdge();
    void CloseAroundTheWorld();
    void CloseTwoZonesOverSeam();
    void CloseKeyhole(PointList trail, int indexStart, int indexEnd);

    void DrawZone(const PointList& trail, int indexExit);
    void MergeZones(PointList bridge);
    PointList AddZone(PointList points, bool isHoley = false);
    void RemoveZone(const PointList& points);
    void RemoveEdgesFromZones(const PointList& newZone, int side);

    PointList UnifyZones(PointList bridge) const;
    PointList UnifyOppositeEdges(PointList bridge) const;
    PointList UnifyFromBand(const PointList& bridge) const;
    PointList UnifyIntoBand(const PointList& bridge) const;
    PointList CloseZoneWithWorldLoop(PointList first, PointList last) const;
    PointList KeepOfStart(const PointList& bridge, bool keepTopEdge, bool edgeCrossed = false) const;
    PointList KeepOfEnd(const PointList& bridge, bool keepTopEdge, bool edgeCrossed = false) const;
    PointList AddWordlCornerToPointLists(PointList points, bool takeTop) const;
    PointPtr Corner(float u, float v) const;

    Territory _zones;
    Capture::Outing _outing;
    SurfaceSampler _surface;
    PointList _zoneStart;
    PointList _zoneEnd;
    TrailPieces _lonesome;  // from one crossing of the seam to the next
    TrailPieces _rightEdge;
    TrailPieces _leftEdge;
    TrailPieces _noEdge;
};

// Without its exit and re-entry points.
PointList WithoutEnds(PointList trail);

}  // namespace frelm
