/*
 * Moves an object after its target once a frame. Approach picks the next position, Constrained
 * applies the locks and the range to it, and the callback is raised last, so listeners find the
 * object in its new place.
 */
#include "kit/behaviours/FollowTarget.h"

#include "engine/scene/Time.h"

namespace frelm {
namespace {

constexpr float SmoothTurnSeconds = 0.5f;

}  // namespace

void FollowTarget::SetTarget(SceneObject* target) {
    references.target = target;
    // Zero is above Off, so this starts the ease, or starts it over.
    if (lerping) lerpTime = 0;
}

void FollowTarget::Update() {
    if (!references.target) return;
    Object().SetPosition(Constrained(Approach(references.target->Position() + references.offset)));
    CameraMovedCallback.Raise();
}

// A frame is one fixed tick, and the follower keeps its pace at any time scale.
Vec3 FollowTarget::Approach(Vec3 goal) {
    if (lerpTime > Off) {
        lerpTime += lerpSpeed * Time::RealDelta();
        const Vec3 position = Lerp(Object().Position(), goal, lerpTime);
        // The ease is over, and the next frame goes on to trailing or to the fixed offset.
        if (lerpTime > 1) lerpTime = Off;
        return position;
    }
    if (moveSpeed > Off) return Lerp(Object().Position(), goal, moveSpeed * Time::RealDelta());
    if (followRotation) Turn();
    return goal;
}

Vec3 FollowTarget::Constrained(Vec3 position) const {
    if (lockX) position.x = Object().Position().x;
    if (lockY) position.y = Object().Position().y;
    // Comes after the locks, so a locked x is still brought into the range.
    if (useRangeX) position.x = Clamp(position.x, rangeX.x, rangeX.y);
    return position;
}

void FollowTarget::Turn() {
    const Vec3 wanted = references.target->Rotation().EulerAngles() + references.offsetRotation;
    if (!smoothRotation) return Object().SetRotation(Quat::Euler(wanted));
    // Zero stands for no turn yet. After a turn to 30 with a minimum of 10, the next starts above
    // 40 or below 20.
    if (currentAngle != 0 && std::abs(wanted.z - currentAngle) <= minSmoothAngle) return;
    currentAngle = wanted.z;
    rotationSequence.Kill();
    rotationSequence = Tweens::Rotate(Object(), Quat::Euler(wanted), SmoothTurnSeconds);
}

}  // namespace frelm
