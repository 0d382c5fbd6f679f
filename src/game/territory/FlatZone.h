#pragma once

#include "engine/physics/Physics2D.h"
#include "geometry/Outline.h"

namespace frelm {

class Character;

// One polygon of a contestant's territory, mirrored into a collider. What can be asked of its outline is in
// geometry/Outline.h. A destroyed zone keeps its outline.
class FlatZone : public Component {
public:
    Handle<Character> Owner;
    bool IsHoley = false;
    bool Destroyed = false;
    Event<> OnNewOwner;

    const PointList& ZonePoints() const { return _zonePoints; }
    ZoneShape Shape() const { return {_zonePoints, IsHoley}; }
    PolygonCollider2D& Collider() const { return *_zone2DCollider; }

    // Adopts the outline anticlockwise, and numbers its points.
    void StartZone(PointList points);
    // Adopts the larger candidate unless that is empty, and says which it was: 1 or 2.
    int GenerateZoneCollider(PointList first, PointList second = {});
    void RefreshZoneCollider();
    void SetOwner(Character& owner);

    // The outline point at which the owner left; -1 while it has not.
    int IndexExit() const { return _indexExit; }
    // Where a construction would splice in a trail that begins at that place of the outline: the nearest point on the
    // planet, as Outline::GetNearestIndex finds it. Towards a pole, one far off in the flat may lie beside the place.
    void SetPlayerExitPosition(const Point& place) { _indexExit = Outline::GetNearestIndex(_zonePoints, place); }
    void ReinitPlayerExitPosition() { _indexExit = -1; }
    int GetIndexByPosition(Vec2 position) const { return Outline::GetIndexByPosition(_zonePoints, position); }

    bool IsPointInside(Vec2 position) const { return _zone2DCollider->OverlapPoint(position); }
    bool IsPointsInside(const PointList& points) const;
    // By the even-odd rule on the outlines themselves, which a collider may not have caught up with yet.
    static bool ContainsPoint(const std::vector<Handle<FlatZone>>& zones, Vec2 position);

    // The outline's questions, asked of this zone's.
    void SetIds() const { Outline::SetIds(_zonePoints); }
    PointList GetEdges() const { return Outline::GetEdges(_zonePoints); }
    int GetEdgeIndex(bool chooseTop, int side = 0) const { return Outline::GetEdgeIndex(_zonePoints, chooseTop, side); }
    int GetNearestEdgeIndex(bool chooseTop, int side, const Point& point, bool skipFirst) const {
        return Outline::GetNearestEdgeIndex(_zonePoints, chooseTop, side, point, skipFirst);
    }
    int GetNearestIndex(const Point& point) const { return Outline::GetNearestIndex(_zonePoints, point); }
    int GetSide() const { return Outline::GetSide(_zonePoints); }
    bool IsOnEdge() const { return Outline::IsOnEdge(_zonePoints); }
    bool IsClockwise() const { return Outline::IsClockwise(_zonePoints); }
    bool IsOnBothSide() const { return Outline::IsOnBothSide(_zonePoints); }
    bool IsOnBothCorner() const { return Outline::IsOnBothCorner(_zonePoints); }
    bool IsOnFourthCorner() const { return Outline::IsOnFourthCorner(_zonePoints); }
    // Throws Cancelled for an index that the outline does not have.
    PointList GetSegment(int indexStart, int indexEnd, bool ascend) const {
        return Outline::GetSegmentFromList(_zonePoints, indexStart, indexEnd, ascend);
    }

    // Takes the claimer's ground out of this zone, which is all that its owner has. The piece that holds the owner, or
    // its way home, is kept; without one the owner is eliminated.
    void CutFromZones(const Territory& claimed, Character& claimer);

    void OnCreate() override;

private:
    Handle<PolygonCollider2D> _zone2DCollider;
    PointList _zonePoints;
    int _indexExit = -1;
};

}  // namespace frelm
