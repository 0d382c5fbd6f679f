/*
 * Moves a contestant over the planet's surface: each step turns the body towards the wanted
 * direction, rolls the object upright on the ground, then casts rays to find where the next stride
 * lands. The hit found by one step supplies the ground normal for the next, so position and
 * rotation feed each other across frames. Init breaks into that circle by casting before it turns.
 * After each unblocked step the hits and the normal are passed to the Character on the same
 * object, which does the rest.
 */
#include "game/match/CharacterMovements.h"

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "game/config/Constants.h"
#include "game/config/Layers.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/match/CameraManager.h"
#include "game/match/Character.h"
#include "game/match/GameManager.h"
#include "game/planet/PlanetManager.h"
#include "game/skins/SkinManager.h"
#include "game/territory/MirrorCharacter.h"
#include "kit/MathUtils.h"

namespace frelm {

Character& CharacterMovements::Owner() const {
    return *Object().Get<Character>();
}

SceneObject& CharacterMovements::Body() const {
    return *Owner().references.playerContainer;
}

void CharacterMovements::Init(Vec2 startPosition, bool respawn) {
    constexpr float SpawnYaw = 150;
    constexpr double DropInAfter = 2;
    const PointPtr start = ActualWorld().SampleSurface(startPosition);
    Object().SetPosition(start->worldPosition3D);
    // The yaw is applied first, about the world's up, and the result is then tilted onto the
    // ground.
    Object().SetRotation(Quat::FromTo(Vec3::Up, start->worldNormal) * Quat::AngleAxis(SpawnYaw, Vec3::Up));
    SetDirection({});
    // Casts without stepping, so that hit is filled; SetRotation needs it for the normal and, with
    // false, snaps instead of easing.
    SetPosition(false);
    SetRotation(false);
    if (!respawn) StartRoutine(FinishInit());
    Owner().OnMovementUpdated(hit, hitForward, Normal);
    if (Time::Now() - GameManager::Instance->StartTime() > DropInAfter) DropIn();
}

Routine CharacterMovements::FinishInit() {
    co_await NextFrame{};
    Owner().OnCharacterInitialized();
}

// A far point overhead, flattened onto the ground plane, gives the way north. Near a pole, or on
// level ground, almost nothing is left of it, and the heading is kept.
void CharacterMovements::LookUp() {
    const Vec3 north = ProjectOnPlane(Vec3::Up * 1000 - Object().Position(), Normal);
    if (north.Length() > 1) Object().SetRotation(Quat::Look(north, Normal));
}

void CharacterMovements::DropIn() {
    constexpr float Height = 15;
    constexpr float Seconds = 0.5f;
    // The earlier drop is finished before the block is set, lest its end lift the block of this
    // one. Walking resumes on landing after half a second, while the bounce still plays.
    _dropIn.Complete();
    blockMovement = true;
    Body().SetLocalPosition(Vec3::Up * Height);
    _dropIn = Sequence(*this)
                  .Append(Tweens::LocalMove(Body(), Vec3::Up * BodyHeight, Seconds).SetEase(Ease::InSine))
                  .Call([this] { blockMovement = false; })
                  .Append(Tweens::PunchScale(Body(), Vec3::One * 0.5f, Seconds, 10, 8));
}

// The sum need not be of unit length, because SetRotation uses only its angle.
void CharacterMovements::SetLocalDirection(Vec2 change) {
    const Vec2 result = direction + change;
    Log::Info("CurrentDir ({}, {}) new dir : ({}, {}) result : ({}, {})", direction.x, direction.y, change.x, change.y,
              result.x, result.y);
    direction = result;
}

void CharacterMovements::SetDirection(Vec2 newDirection) {
    GameManager::BeginSample("SetDirection inside");
    direction = newDirection;
    GameManager::EndSample();
}

// Turning comes first, since the stride follows the body's forward. During a drop it still turns
// but neither steps nor reports. Without `move` it stays in place, yet the ground is probed and
// reported again.
void CharacterMovements::Move(bool move) {
    if (!canMove || Time::Delta() == 0) return;
    GameManager::BeginSample("SetRotation");
    SetRotation(true);
    GameManager::EndSample();
    if (blockMovement) return;
    GameManager::BeginSample("SetPosition");
    SetPosition(move);
    GameManager::EndSample();
    GameManager::BeginSample("OnMovementUpdated");
    Owner().OnMovementUpdated(hit, hitForward, Normal);
    GameManager::EndSample();
}

// The skin's bonus is blended from the speed already raised at home. Fever is left out here and
// applied to the stride in SetPosition.
float CharacterMovements::Speed() const {
    constexpr float AtHome = 1.33f;
    const Character& owner = Owner();
    float speed = Tuning().MoveSpeed * (owner.IA ? Remote().DifficultyConfig.BotSpeedRatio : 1);
    if (owner.references.MirrorCharacter->InZone()) speed *= AtHome;
    if (!owner.IA && owner.ColorItem && owner.ColorItem->Speed > 0)
        speed = Lerp(speed, Tuning().SpeedBonusMax, SkinManager::Instance->GetSpeedLevel() / 100);
    return speed;
}

void CharacterMovements::SetRotation(bool lerp) {
    if (direction.Normalized() == Vec2{}) direction = {0, 1};
    GameManager::BeginSample("GetMeshColliderNormal");
    // After a missed ray the last normal stays in use.
    if (hit) Normal = MathUtils::GetMeshColliderNormal(hit, *ActualWorld().planetMesh);
    GameManager::EndSample();
    GameManager::BeginSample("CalculateAngle");
    // With x before y, zero degrees is straight ahead: {0, 1} gives 0, {1, 0} gives 90 to the
    // right, {-1, 0} gives -90.
    const Quat turn = Quat::AngleAxis(std::atan2(direction.x, direction.y) * Rad2Deg, Vec3::Up);
    GameManager::EndSample();
    Body().SetLocalRotation(Lerp(Body().LocalRotation(), turn, lerp ? Time::Delta() * Tuning().TurnSpeed : 1));

    // The shortest tilt from the old up to the new normal adds no turn about the normal, which
    // keeps screen directions steady.
    const Quat targetRotation = Quat::FromTo(Object().Up(), Normal) * Object().Rotation();
    const float cameraLerp = Tuning().CameraLerp.Evaluate(CameraManager::Instance->maxBounds);
    Object().SetRotation(Slerp(Object().Rotation(), targetRotation, lerp ? Time::Delta() * cameraLerp : 1));
}

void CharacterMovements::SetPosition(bool move) {
    // At speed 4 and a frame of 0.02 seconds the stride is 0.08; in fever the step is 0.14, while
    // the forward probe still looks 0.08 beyond the landing point.
    const Vec3 stride = Body().Forward() * (Speed() * Time::Delta());
    const Vec3 probe = Object().Position() + stride * (move ? Owner().SpeedBonus() : 0) + Object().Up() * BodyHeight;
    hit = RaycastPlanet(probe);
    hitForward = hit ? RaycastPlanet(hit.point + stride) : RaycastHit{};
    if (!hitForward) {
        // Off the edge of a world that has one, it goes to the rim, provided that there is ground there.
        const float size = ActualWorld().planetSize;
        const Vec3 outward = Vec3{probe.x, 0, probe.z}.Normalized() * size;
        hitForward = hit = RaycastPlanet(ClampLength(outward + Vec3::Up * Object().Position().y, size));
    }
    // If the rim has no ground either, the object stays where it was.
    if (hit) Object().SetPosition(hit.point);
}

// Straight down first, then leaning ever further back.
RaycastHit CharacterMovements::RaycastPlanet(Vec3 origin) const {
    for (int degrees = 0; degrees <= 80; degrees += 10) {
        const Vec3 down = Body().Rotation() * (Quat::AngleAxis(static_cast<float>(degrees), Vec3::Right) * -Vec3::Up);
        // Starting one unit back along the ray and reaching two covers one unit on either side of
        // the origin, so ground slightly above it is found too.
        if (RaycastHit ground = Physics::Raycast(origin - down, down, 2, Layers::Planet)) return ground;
    }
    return {};
}

}  // namespace frelm
