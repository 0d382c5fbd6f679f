/*
 * Steers a bot by keeping a queue of flat-world waypoints and turning the steering system's
 * decision into a direction on the planet. Each live frame first settles the current waypoint,
 * which is shown to the steering as a single interest marker, then reads the decided direction and
 * moves the body. Trail points add danger markers, so that the bot keeps clear of its own trail
 * until that is cleared. A hunt overrides the front of the queue and is called off once the player
 * is dead or home. The markers are borrowed from a pool and have to be handed back.
 */
#include "game/match/BotController.h"

#include "engine/math/Random.h"
#include "engine/platform/Editor.h"
#include "engine/scene/Time.h"
#include "game/config/Constants.h"
#include "game/config/Layers.h"
#include "game/config/PellomirsConfigs.h"
#include "game/match/Character.h"
#include "game/match/CharacterMovements.h"
#include "game/match/GameManager.h"
#include "game/match/PoolManager.h"
#include "game/match/SpawnManager.h"
#include "game/territory/MirrorCharacter.h"
#include "game/territory/TrailCollider.h"
#include "game/world/WorldMapManager.h"

namespace frelm {
namespace {

// Flat units.
constexpr float ReachedWithin = 2.5f;
constexpr float FollowThrough = 6;
constexpr float WorldMargin = 10;
constexpr float LookAhead = 10;
constexpr Vec2 WanderDistance{1, 5};

// Near a pole, or behind its own trail, a waypoint can be out of reach for good.
constexpr double Patience = 5;

int FramesToHuntCheck() {
    const Vec2 range = Tuning().HuntCheckFrequencyMinMax;
    return Random::Int(RoundToInt(range.x), RoundToInt(range.y));
}

// Always within the disc that is inscribed in the flat world.
Vec2 ChooseRandomWorldDest(Vec2 from) {
    const auto sign = [] { return Random::Int(0, 2) == 1 ? 1.0f : -1.0f; };
    const auto wander = [] { return Random::Range(WanderDistance.x, WanderDistance.y); };
    const Vec2 signs{sign(), -sign()};
    const Vec2 place = from + Scale(signs, {wander(), wander()});
    const Vec2 centre{FlatSize / 2, FlatSize / 2};
    const auto inland = [](float t) { return Clamp(t, WorldMargin, FlatSize - WorldMargin); };
    return centre + ClampLength(Vec2{inland(place.x), inland(place.y)} - centre, FlatSize / 2);
}

void ReturnToPool(std::vector<Handle<SceneObject>>& markers) {
    // The list is emptied before the markers are switched off. They are deactivated rather than
    // destroyed, so that they can be used again.
    for (const auto& marker : std::exchange(markers, {})) marker->SetActive(false);
}

}  // namespace

void SteeringManager::RemoveDanger(SceneObject& object) const {
    std::erase(dangerEnvironment->objects, &object);
}

// The mirror is read from the Character's references, so those must be filled in before this
// component is added. The two behaviours are found by name, and renaming them in the steering
// setup would break the lookup.
void BotController::OnCreate() {
    _owner = Object().Get<Character>();
    _owner2d = _owner->references.MirrorCharacter;
    _aimContext = _owner2d->Object().Get<SteeringContext>();
    _interestEnvironment = _aimContext->FindBehaviour("Seek Interest");
    _dangerEvironment = _aimContext->FindBehaviour("Seek Danger");
}

void BotController::OnFirstFrame() {
    _framesToHuntCheck = FramesToHuntCheck();
    // The Character adds this component after its mirror has been given its start shape, so the
    // first zone can be taken as home here.
    if (!_owner2d->Zones().empty()) _zone = _owner2d->Zones().front();
    _owner2d->Object().Get<SteeringFilter>()->perceiver = SteeringManager::Instance->SteeringPerceiver;
    _owner2d->PointAddedEv.Subscribe(*this, [this] { AddObstacle(); });
    _owner2d->ClearTrailEv.Subscribe(*this, [this] { RemoveObstacles(); });
}

void BotController::Update() {
    // A frame without elapsed time is skipped whole, so the hunt countdown does not run down while
    // time stands still.
    if (_owner->Dead() || Time::Delta() == 0) return;
    GameManager::BeginSample("GetPointToReach");
    GetPointToReach();
    GameManager::EndSample();
    GameManager::BeginSample("SetDirection");
    _owner->MoveComp().SetDirection(GetDirection());
    GameManager::EndSample();
    GameManager::BeginSample("Move");
    _owner->MoveComp().Move(true);
    GameManager::EndSample();
}

void BotController::OnDestroy() {
    RemoveObstacles();
    ClearDestination();
}

void BotController::GetPointToReach() {
    const auto& player = SpawnManager::Instance->MainPlayer;
    // This flag outlasts _hunting, which is cleared as soon as the hunt's waypoint is reached.
    // Whatever the bot is doing when the player dies or gets home, its plan is then replaced by a
    // single point at home.
    if (_nextWaypoingIsHunting && (player->Dead() || player->references.MirrorCharacter->InZone())) {
        _waypoints = {ChooseRandomZoneDest()};
        _nextWaypoingIsHunting = _hunting = false;
    }
    // CheckHunting overwrites the front of the queue, so the queue has to be refilled before it is
    // called.
    if (_waypoints.empty()) ChooseDestinations();
    if (!_hunting && --_framesToHuntCheck <= 0) {
        CheckHunting();
        _framesToHuntCheck = FramesToHuntCheck();
    }

    const Vec2 here = _owner2d->FlatPosition();
    // The front is tested only once it has become the current destination. A prey point that was
    // just put there differs from _pointToReach, so the old deadline cannot discard it.
    if (_waypoints.front() == _pointToReach &&
        (Distance(here, _pointToReach) <= ReachedWithin || Time::Now() > _giveUpAt)) {
        _waypoints.pop_front();
        // Stopping at the hit point might leave the trail uncrossed, so a finished hunt adds a
        // point 6 units further along the bot's heading.
        if (std::exchange(_hunting, false)) _waypoints.push_front(here + _owner2d->Object().Up().XY() * FollowThrough);
    }
    // If the last waypoint was just removed, the old marker stays in place until the next frame
    // refills the queue.
    if (!_waypoints.empty() && _waypoints.front() != _pointToReach) SetDestination(_waypoints.front());
}

// The second wander starts from the first, so the two steps add up before the way home.
void BotController::ChooseDestinations() {
    const Vec2 out = ChooseRandomZoneDest();
    const Vec2 back = ChooseRandomZoneDest();
    const Vec2 wander = ChooseRandomWorldDest(out);
    _waypoints = {out, wander, ChooseRandomWorldDest(wander), back};
}

// Home is the zone that it started with, for good. One that is merged away keeps its last outline, which lies in or on
// the territory that took it in.
Vec2 BotController::ChooseRandomZoneDest() {
    // The home is replaced only when its handle no longer leads to a zone. Without any outline to
    // pick from, the result is a default Vec2.
    if (!_zone.IsReadable() && !_owner2d->Zones().empty()) _zone = _owner2d->Zones().front();
    if (!_zone.IsReadable() || _zone->ZonePoints().empty()) return {};
    return Random::Pick(_zone->ZonePoints())->worldPosition2D;
}

void BotController::CheckHunting() {
    constexpr Vec2 Directions[] = {{0, 1}, {1, 1}, {-1, 1}, {-1, 0}, {1, 0}, {1, -1}, {-1, -1}, {0, -1}};
    const auto& player = SpawnManager::Instance->MainPlayer;
    if (!player || player->Fever() || !player->Drawing()) return;
    const double warmUp = Switches().Difficult ? 5 : 30;
    // The reach grows evenly from nothing at the start of the match. With a warm-up of 30 seconds,
    // a bot sees 0.2 of HuntDistance after 6 seconds; with 5 seconds it already sees all of it.
    const float reach = Tuning().HuntDistance *
                        Clamp01(static_cast<float>((Time::Now() - GameManager::Instance->StartTime()) / warmUp));
    // The directions are turned with the bot and tried from straight ahead round to behind. The
    // first one that meets the trail wins, even if another would be nearer.
    for (const Vec2 direction : Directions) {
        if (const auto prey = RaycastHunting((_owner2d->Object().Rotation() * ToVec3(direction)).XY(), reach)) {
            _waypoints.front() = *prey;
            _nextWaypoingIsHunting = _hunting = true;
            return;
        }
    }
}

std::optional<Vec2> BotController::RaycastHunting(Vec2 direction, float length) const {
    constexpr Color Yellow = Color::Hex(0xFFFF00);
    Editor::DrawRay(ToVec3(_owner2d->FlatPosition()), ToVec3(direction.Normalized() * length), Yellow);
    std::optional<Vec2> prey;
    // The loop does not stop at a match, so the last matching hit is the one returned.
    for (const RaycastHit2D& hit :
         Physics2D::RaycastAll(_owner2d->FlatPosition(), direction, length, Layers::TrailCollider)) {
        const SceneObject& object = hit.collider->Object();
        if (object.tag == Tags::TrailCollider &&
            object.Get<TrailCollider>()->Owner == SpawnManager::Instance->MainPlayer)
            prey = hit.point;
    }
    return prey;
}

// An angle in the flat map is not the same angle on the sphere. The decision is therefore carried
// to a surface point 10 units ahead, and the way there is measured along the body's right and
// forward axes. Without such a point the result is a zero direction.
Vec2 BotController::GetDirection() const {
    const Vec2 ahead = _owner2d->FlatPosition() + _aimContext->DecidedDirection() * LookAhead;
    const PointPtr target = WorldMapManager::GetPointAtUVCoordinate(ahead / FlatSize, false);
    if (!target) return {};
    // In the surface's plane: the way to a far point dips into the planet, which would blunt the angle.
    const Vec3 way = target->worldPosition3D - Object().Position();
    return Vec2{Dot(way, Object().Right()), Dot(way, Object().Forward())}.Normalized();
}

void BotController::SetDestination(Vec2 place) {
    // The old marker goes first, so that the steering is drawn to one destination at a time.
    ClearDestination();
    _pointToReach = place;
    _giveUpAt = Time::Now() + Patience;
    _interestEnvironment->targets.emplace_back(PoolManager::instance->GetDestinationObject())
        ->SetPosition(ToVec3(place));
}

void BotController::ClearDestination() {
    ReturnToPool(_interestEnvironment->targets);
}

void BotController::AddObstacle() {
    constexpr int NoticesPerObstacle = 3;
    // Every third notice leaves a marker. The count is not reset when the trail is cleared, so the
    // first marker of a new trail can come after one, two or three notices.
    if (++_trailFrameCount % NoticesPerObstacle != 0) return;
    _dangerEvironment->targets.emplace_back(PoolManager::instance->GetTrailObstacle())
        ->SetPosition(_owner2d->Object().Position());
}

void BotController::RemoveObstacles() {
    ReturnToPool(_dangerEvironment->targets);
}

}  // namespace frelm
