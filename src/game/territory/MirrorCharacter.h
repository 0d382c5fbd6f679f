#pragma once

#include <array>

#include "engine/scene/SceneObject.h"
#include "game/territory/FlatZone.h"
#include "geometry/TakeOver.h"

namespace frelm {

class TrailCollider;
struct RaycastHit;

// A contestant's twin in the flat world: the part of it that knows about territory. It records the trail while the
// contestant is outside, closes it on the way back in, and cuts the rivals whose ground that takes. Its object carries
// a BoxCollider2D that senses zones.
class MirrorCharacter : public Component {
public:
    struct References {
        Template zone2DPrefab;
    } references;

    Handle<Character> Owner;
    Event<> PointAddedEv;  // on every second point of the trail
    Event<> ClearTrailEv;
    // The ground under the contestant, ahead of it and a step ago; written at every step.
    PointPtr ActualPoint;
    PointPtr ForwardPoint;
    PointPtr LastPoint;

    const std::vector<Handle<FlatZone>>& Zones() const { return _zones; }
    Territory Shapes() const;
    const TrailPieces& PointsLists() const { return _pointsLists; }
    bool InZone() const { return _inZone; }
    // Out, with no place of its own on the trail yet: only the point of the wall that it left.
    bool AwaitsFirstPlace() const { return !_inZone && _pointsLists.size() == 1 && _pointsLists.front().size() == 1; }
    const Handle<FlatZone>& ZoneStart() const { return _zoneStart; }
    const Handle<FlatZone>& ZoneEnd() const { return _zoneEnd; }
    const Handle<FlatZone>& ZoneCurrent() const { return _currentZone; }
    // The outline point at which it left; null while it is inside.
    const PointPtr& PointStart() const { return _pointStart; }
    Vec2 FlatPosition() const { return Object().Position().XY(); }
    std::array<Vec2, 4> Probes() const;

    // The territory within a start outline, which may cross the seam or cover a pole.
    void Init(const PointList& startPoints);
    void InitFromBest(const std::vector<PointList>& pointsZones);
    // Whether it owns any of that ground, slivers aside.
    bool Overlaps(const Region& ground) const;
    void DestroyZones();
    void RemoveAllZones();
    void Check100percent() { RemoveAllZones(); }

    void Move(Vec2 uvCoordinate);
    void AddPoint(const PointPtr& point);
    // Cuts the trail back to where its own ribbon was touched, unless it is coming home. Gives whether it did.
    bool AntiSuicideTrailRecalculation(Vec3 hitPosition);
    void RemoveTrailColliders();
    // The trail has been cut. Coming home now builds nothing, but calls the death off.
    void KillAnimation();
    // For a revive: forgets the outing, and counts as inside.
    void ResetToInside();

    // Annexes the victim's territory. `list` holds the places of its ribbon's segments, up to the cut.
    void AddPointsList(MirrorCharacter& victim, const std::vector<Vec3>& list);

    // What a cut can do to it.
    void Adopt(Territory territory);
    void CutAsOnePiece(const Territory& claimed, Character& claimer);
    void Eliminate(const Territory& claimed, Character& claimer, const std::string& reason);

    // How its captures were made.
    int CaptureCount() const { return _captures; }
    int RepairCount() const { return _repairs; }

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct ZoneTrailCut {
        Handle<FlatZone> zone;
        TakeOver::Crossing crossing;
    };

    void OnTriggerEnter(FlatZone& zone);
    void OnTriggerExit(FlatZone& zone);
    void OnZoneEnter(FlatZone& zone);
    void OnZoneExit(FlatZone& zone);
    // Zones come and go under a twin without a trigger's exit, so it looks for itself until physics has caught up.
    void WatchGround() { _stepsToWatch = 3; }
    FlatZone* OwnZoneUnderfoot() const;
    FlatZone* NearestOwnZone(Vec2 position) const;
    bool IsComingHome() const;
    void MarkExit(FlatZone& zone, const Point& place);
    void SetLastPoint(const FlatZone& zone);
    // The trail's first point: the place nearest to `at` on the outline of the zone that the twin left, or of another
    // of its zones.
    void BeginTrail(FlatZone& zone, Vec2 at);
    // The ground at the place of the zone's outline nearest to `at`, where the trail begins or ends.
    PointPtr GetEnterOrExitPoint(const FlatZone& zone, Vec2 at) const;
    // Where this frame's step will take the contestant, if it is as long as the last one.
    Vec2 AfterThisStep() const;
    // The crossing of that rival zone by the current trail, made when there is none yet.
    TakeOver::Crossing& GetRegisteredZoneTrailCut(FlatZone& zone);
    TakeOver::Crossing* GetRegisteredZone(const FlatZone& zone);
    void RegisterEnterIntoZone(FlatZone& zone, Vec2 position);
    void RegisterLastExitFromZone(FlatZone& zone, int trailIndex, Vec2 position);
    void ClearRegisteredZones() { registeredZoneList.clear(); }

    void SplitAtSeam(Point& previous, Point& next);
    void AddTrailCollider();
    void RefreshTrailCollider();

    Capture::Outing CurrentOuting() const;
    // To the player's hooks and the marker board.
    Diagnostics GeometryDiagnostics() const;
    void DrawShape();
    void DrawShapeEnded();
    void Claim(Capture::Result result, const Character* spared);
    std::vector<FlatZone*> Reshape(Territory territory);
    FlatZone& AddZone(ZoneShape shape);
    void RemoveZone(const Handle<FlatZone>& zone);
    void CutOtherZones(const Region& gain, const Character* spared);

    Collider2D* _collider = nullptr;
    std::vector<Handle<FlatZone>> _zones;
    Handle<FlatZone> _zoneStart;
    Handle<FlatZone> _zoneEnd;
    Handle<FlatZone> _currentZone;
    PointPtr _pointStart;
    TrailPieces _pointsLists;
    std::vector<Handle<TrailCollider>> _trailColliders;  // one for each piece
    std::vector<ZoneTrailCut> registeredZoneList;
    Handle<FlatZone> _lastEnemyZone;
    double _enteredEnemyZoneAt = -1;
    int _stepsToWatch = 0;
    int _pointObstacleCounter = 0;
    int _captures = 0;
    int _repairs = 0;
    bool _inZone = false;
    bool trailCutted = false;
    bool _isInEnemyZone = false;
};

}  // namespace frelm
