// The twin's trail, and its passage into and out of zones.

#include <algorithm>

#include "engine/scene/Time.h"
#include "game/config/Layers.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/match/Character.h"
#include "game/match/GameManager.h"
#include "game/match/PoolManager.h"
#include "game/planet/PlanetManager.h"
#include "game/territory/FlatZone.h"
#include "game/territory/MirrorCharacter.h"
#include "game/territory/TrailCollider.h"
#include "game/world/Trail3D.h"
#include "kit/VibrationUtils.h"

namespace frelm {
namespace {

void StickPointToEdge(Point& point, float v) {
    point.uvcoordinate = {point.Side() > 0 ? 1.0f : 0.0f, v};
    point.worldPosition2D = point.uvcoordinate * FlatSize;
    point.isEdgeOfTheWorld = true;
    point.SetIntPoint({});  // clipping has to find it on the seam, where its outline now runs
}

// A step from the last tenth of the texture to the first, either way. Any other jump, such as one over a pole where
// every meridian meets, crosses nothing.
bool CrossesSeam(const Point& previous, const Point& next) {
    constexpr float Margin = 0.1f;
    const float from = previous.uvcoordinate.x;
    const float to = next.uvcoordinate.x;
    return (from > 1 - Margin && to < Margin) || (from < Margin && to > 1 - Margin);
}

// The ground at a place of the outline that a look-up across the seam found, which may lie just off the square.
PointPtr GroundAt(Vec2 flat) {
    if (flat.x < 0) flat.x += FlatSize;
    if (flat.x > FlatSize) flat.x -= FlatSize;
    return ActualWorld().SampleSurface(flat / FlatSize);
}

}  // namespace

void MirrorCharacter::OnCreate() {
    _collider = Object().Get<BoxCollider2D>();
    const auto onZone = [this](void (MirrorCharacter::*handler)(FlatZone&)) {
        return [this, handler](Collider2D& other) {
            auto* zone = other.Object().tag == Tags::Zone ? other.Object().Get<FlatZone>() : nullptr;
            if (zone && zone->Owner && Owner && !Owner->Dead()) (this->*handler)(*zone);
        };
    };
    _collider->Entered.Subscribe(*this, onZone(&MirrorCharacter::OnTriggerEnter));
    _collider->Exited.Subscribe(*this, onZone(&MirrorCharacter::OnTriggerExit));
}

void MirrorCharacter::Update() {
    // A rival's zone that is gone is let go: held, it would keep its dead owner readable, and that owner's whole body.
    if (!_lastEnemyZone) _lastEnemyZone = nullptr;
    if (!_isInEnemyZone || !_lastEnemyZone || !Owner || Owner->IA || Owner->Dead()) return;
    const ZoneHapticsConfig& haptics = Remote().ZoneHapticsConfig;
    if (haptics.isEnabled) VibrationUtils::Vibrate(static_cast<VibrationType>(haptics.vibrationType));
}

void MirrorCharacter::OnDestroy() {
    RemoveTrailColliders();
    ClearRegisteredZones();
    _zoneStart = _zoneEnd = _currentZone = _lastEnemyZone = nullptr;
    Owner = nullptr;
}

std::array<Vec2, 4> MirrorCharacter::Probes() const {
    const Vec2 reach = _collider->GetBounds().Size() / 2 * 0.75f;
    const Vec2 right = Object().Right().XY() * reach.x;
    const Vec2 up = Object().Up().XY() * reach.y;
    const Vec2 at = FlatPosition();
    return {at + right + up, at + right - up, at - right + up, at - right - up};
}

void MirrorCharacter::Move(Vec2 uvCoordinate) {
    if (_stepsToWatch > 0) {
        --_stepsToWatch;
        FlatZone* left = _inZone && !OwnZoneUnderfoot() ? NearestOwnZone(FlatPosition()) : nullptr;
        if (left) OnZoneExit(*left);
    }
    Object().SetPosition(ToVec3(uvCoordinate * FlatSize));
    if (!ForwardPoint) return;
    Vec2 direction = ForwardPoint->worldPosition2D - ActualPoint->worldPosition2D;
    direction.x -= FlatSize * std::round(direction.x / FlatSize);
    Object().SetRotation(Quat::AngleAxis(-SignedAngle(ToVec3(direction), Vec3::Up, Vec3::Forward), Vec3::Forward));
}

void MirrorCharacter::AddPoint(const PointPtr& point) {
    if (_inZone) return;
    if (!_zoneStart || _zoneStart->IsPointInside(point->worldPosition2D)) {
        if (Owner)
            GameManager::LogErrorIfMainPlayer(
                *Owner, _zoneStart ? "Trail point is in zone" : "Trail point : zonestart is null");
        return;
    }
    // The twin is found outside before it takes this step, and where the step would take it at the speed of the last
    // one was only a guess; at the first step out it stands there, and the trail begins at the place nearest to it.
    if (AwaitsFirstPlace()) BeginTrail(*_zoneStart, point->worldPosition2D);
    // Its own copy: a crossing of the seam moves it, and the contestant still needs where it really stood.
    const PointPtr recorded = point->Copy();
    recorded->junction = nullptr;
    if (_pointsLists.empty()) _pointsLists.emplace_back();
    if (const PointList& piece = _pointsLists.back(); !piece.empty() && CrossesSeam(*piece.back(), *recorded))
        SplitAtSeam(*piece.back(), *recorded);
    _pointsLists.back().push_back(recorded);
    RefreshTrailCollider();

    constexpr int PointsPerObstacle = 2;
    if (++_pointObstacleCounter % PointsPerObstacle == 0) PointAddedEv.Raise();
}

void MirrorCharacter::SplitAtSeam(Point& previous, Point& next) {
    StickPointToEdge(previous, previous.uvcoordinate.y);
    StickPointToEdge(next, previous.uvcoordinate.y);
    next.junction = previous.Twin();
    previous.junction = next.Twin();
    RefreshTrailCollider();
    _pointsLists.emplace_back();
    AddTrailCollider();
}

void MirrorCharacter::AddTrailCollider() {
    if (trailCutted) return;
    TrailCollider& collider = PoolManager::instance->GetTrailCollider();
    collider.Owner = Owner;
    _trailColliders.emplace_back(collider);
}

void MirrorCharacter::RefreshTrailCollider() {
    if (!_trailColliders.empty())
        _trailColliders.back()->Collider().SetPoints(Outline::FlatPositions(_pointsLists.back()));
}

void MirrorCharacter::RemoveTrailColliders() {
    for (const auto& collider : std::exchange(_trailColliders, {})) {
        if (collider) collider->Disable();
    }
}

void MirrorCharacter::KillAnimation() {
    RemoveTrailColliders();
    trailCutted = true;
}

bool MirrorCharacter::AntiSuicideTrailRecalculation(Vec3 hitPosition) {
    const PointList whole = Outline::Joined(_pointsLists);
    if (whole.empty() || IsComingHome()) return false;
    const PointPtr nearest = *std::ranges::min_element(
        whole, {}, [hitPosition](const PointPtr& p) { return Distance(p->worldPosition3D, hitPosition); });
    while (std::ranges::find(_pointsLists.back(), nearest) == _pointsLists.back().end()) _pointsLists.pop_back();
    PointList& piece = _pointsLists.back();
    piece.erase(std::ranges::find(piece, nearest) + 1, piece.end());

    for (; _trailColliders.size() > _pointsLists.size(); _trailColliders.pop_back()) _trailColliders.back()->Disable();
    RefreshTrailCollider();
    std::erase_if(registeredZoneList, [this](const ZoneTrailCut& cut) {
        return cut.crossing.trailExitIndex < 0 || cut.crossing.trailExitIndex >= std::ssize(_pointsLists.front());
    });
    return true;
}

// The ribbon begins where the twin left the zone, so a body that comes home beside that place meets the ribbon's first
// stretch a step or two before the twin meets the zone. That touch closes the trail; it does not cross it.
bool MirrorCharacter::IsComingHome() const {
    constexpr float Reach = 1;  // world units: the body's radius, the ribbon's half-width and the twin's half-size
    const auto edge = NearestOnOutline(Shapes(), FlatPosition());
    return edge && Distance(GroundAt(*edge)->worldPosition3D, ActualPoint->worldPosition3D) <= Reach;
}

void MirrorCharacter::ResetToInside() {
    RemoveTrailColliders();
    DrawShapeEnded();
    ClearRegisteredZones();
    trailCutted = false;
    if (_zoneStart) _zoneStart->ReinitPlayerExitPosition();
    _zoneStart = nullptr;
    _pointStart = nullptr;
    _inZone = true;
    _isInEnemyZone = false;
    WatchGround();
}

FlatZone* MirrorCharacter::OwnZoneUnderfoot() const {
    const auto found =
        std::ranges::find_if(_zones, [this](const auto& zone) { return _collider->Touches(zone->Collider()); });
    return found == _zones.end() ? nullptr : found->Get();
}

FlatZone* MirrorCharacter::NearestOwnZone(Vec2 position) const {
    const auto found = std::ranges::min_element(_zones, {}, [position](const auto& zone) {
        return Distance(zone->ZonePoints()[zone->GetIndexByPosition(position)]->worldPosition2D, position);
    });
    return found == _zones.end() ? nullptr : found->Get();
}

TakeOver::Crossing& MirrorCharacter::GetRegisteredZoneTrailCut(FlatZone& zone) {
    if (TakeOver::Crossing* found = GetRegisteredZone(zone)) return *found;
    return registeredZoneList.emplace_back(ZoneTrailCut{zone}).crossing;
}

TakeOver::Crossing* MirrorCharacter::GetRegisteredZone(const FlatZone& zone) {
    const auto found =
        std::ranges::find_if(registeredZoneList, [&zone](const ZoneTrailCut& cut) { return cut.zone.Get() == &zone; });
    return found == registeredZoneList.end() ? nullptr : &found->crossing;
}

// The first entry stays.
void MirrorCharacter::RegisterEnterIntoZone(FlatZone& zone, Vec2 position) {
    int& entry = GetRegisteredZoneTrailCut(zone).enterZonePointIndex;
    if (entry < 0) entry = zone.GetIndexByPosition(position);
}

// The last exit counts.
void MirrorCharacter::RegisterLastExitFromZone(FlatZone& zone, int trailIndex, Vec2 position) {
    TakeOver::Crossing& crossing = GetRegisteredZoneTrailCut(zone);
    crossing.trailExitIndex = trailIndex;
    crossing.exitZonePointIndex = zone.GetIndexByPosition(position);
}

void MirrorCharacter::OnTriggerEnter(FlatZone& zone) {
    if (zone.Owner == Owner) {
        ClearRegisteredZones();
        if (!_inZone) OnZoneEnter(zone);
        if (Owner->Trail3D()) Owner->Trail3D()->crossEnemyZoneTrailIndex = -1;
        return;
    }
    if (Owner->Trail3D()) Owner->Trail3D()->UpdateCrossEnemyIndex();
    if (Remote().TakeEnemyZoneConfig.isEnabled && !_pointsLists.empty() && !_pointsLists.front().empty())
        RegisterEnterIntoZone(zone, FlatPosition());
    _isInEnemyZone = true;
    _lastEnemyZone = zone;
    _enteredEnemyZoneAt = Time::RealNow();
}

void MirrorCharacter::OnTriggerExit(FlatZone& zone) {
    constexpr double JustNow = 0.1;
    _isInEnemyZone = false;
    if (FlatZone* own = OwnZoneUnderfoot()) {
        _currentZone = own;  // from one own zone to the next is no exit
    } else if (zone.Owner == Owner) {
        OnZoneExit(zone);
        _isInEnemyZone = Time::RealNow() - _enteredEnemyZoneAt < JustNow;
    } else if (!_pointsLists.empty()) {
        RegisterLastExitFromZone(zone, static_cast<int>(_pointsLists.front().size()) - 1, FlatPosition());
    }
}

void MirrorCharacter::OnZoneExit(FlatZone& zone) {
    Owner->OnZoneExit();
    if (!std::exchange(_inZone, false)) return;
    AddTrailCollider();
    ClearTrailEv.Raise();
    BeginTrail(zone, AfterThisStep());
}

// Across a strip from another of its zones, the trail may begin on that one.
void MirrorCharacter::BeginTrail(FlatZone& zone, Vec2 at) {
    FlatZone* left = &zone;
    PointPtr exit = GetEnterOrExitPoint(zone, at);
    const Vec3 here = GroundAt(at)->worldPosition3D;
    for (const auto& other : _zones) {
        if (!other || other.Get() == &zone) continue;
        PointPtr place = GetEnterOrExitPoint(*other, at);
        if (Distance(place->worldPosition3D, here) < Distance(exit->worldPosition3D, here)) {
            exit = std::move(place);
            left = other.Get();
        }
    }
    if (_zoneStart && _zoneStart.Get() != left) _zoneStart->ReinitPlayerExitPosition();
    MarkExit(*left, *exit);
    _pointsLists.assign(1, {exit});
}

void MirrorCharacter::MarkExit(FlatZone& zone, const Point& place) {
    zone.SetPlayerExitPosition(place);
    _zoneStart = _currentZone = zone;
    _pointStart = zone.ZonePoints()[zone.IndexExit()];
}

void MirrorCharacter::SetLastPoint(const FlatZone& zone) {
    if (_pointsLists.empty() || !LastPoint) return;
    const PointPtr entry = GetEnterOrExitPoint(zone, AfterThisStep());
    const Vec3 forward = Owner->references.playerContainer->Forward();
    PointList& piece = _pointsLists.back();
    while (piece.size() > 1 && Dot(piece.back()->worldPosition3D - entry->worldPosition3D, forward) > 0)
        piece.pop_back();
    if (!piece.empty() && CrossesSeam(*piece.back(), *entry)) SplitAtSeam(*piece.back(), *entry);
    _pointsLists.back().push_back(entry);
}

// The trail begins and ends where the construction splices it in: at the places of the outline nearest to the
// contestant as the trail begins and as it comes home, measured as on the planet and across the seam. Those are mostly
// where it crossed the wall. But the physics sees the twin's box where the contestant stood before this frame's step,
// half a box and more past the wall, and the trail begins or ends with that step. It is taken to be as long as the
// last one, which was at the speed of home on the way out, until the first step out shows where it went.
// Across a strip not much wider than that, the wall opposite is the nearer: a trail begun on the wall behind would part
// a strip that neither ribbon nor construction spans. And coming in at a graze, the wall met along the way lies far
// ahead of the one beside it.
PointPtr MirrorCharacter::GetEnterOrExitPoint(const FlatZone& zone, Vec2 at) const {
    const auto place = NearestOnOutline({{zone.ZonePoints()}}, at);
    return place ? GroundAt(*place)
                 : zone.ZonePoints()[zone.GetIndexByPosition(at)]->Copy();  // all of it on the border
}

Vec2 MirrorCharacter::AfterThisStep() const {
    const Vec2 at = FlatPosition();
    if (!ActualPoint || !LastPoint) return at;
    Vec2 step = ActualPoint->worldPosition2D - LastPoint->worldPosition2D;
    step.x -= FlatSize * std::round(step.x / FlatSize);
    return {at.x + step.x, std::clamp(at.y + step.y, 0.0f, FlatSize)};
}

void MirrorCharacter::OnZoneEnter(FlatZone& zone) {
    SetLastPoint(zone);
    Owner->OnZoneEnter();
    Owner->StopDrawing();
    RemoveTrailColliders();
    _zoneEnd = zone;
    if (trailCutted) {
        Owner->CancelDeathAnimation();
    } else {
        DrawShape();
    }
    ResetToInside();
    if (FlatZone* own = OwnZoneUnderfoot()) _currentZone = own;
}

}  // namespace frelm
