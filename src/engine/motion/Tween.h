#pragma once

#include <functional>
#include <memory>

#include "engine/math/Curve.h"
#include "engine/math/Quat.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Handle.h"

namespace frelm {

class SceneObject;

namespace detail {
struct TweenState;
}

// A handle to an animation, true until that has completed or been killed; every operation on a finished one does
// nothing. Dropping the handle does not stop it.
//
// A tween starts at the next tween step, also with no delay, and reads its starting value then. It dies silently with
// its target, so its callbacks may capture the target, or anything that lives at least as long; Bind any others.
class Tween {
public:
    using Action = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : _state(std::move(state)) {}

    explicit operator bool() const;

    Tween SetEase(Ease ease) const;  // OutQuad unless set; a sequence has none of its own
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween InRealTime() const;
    // Plays for ever, every second pass backwards when `yoyo`. Not for a sequence or a member of one.
    Tween Loop(bool yoyo = false) const;
    Tween OnStart(Action action) const;  // after the delay
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    void Pause() const;
    void Resume() const;
    // Jumps to the end, running every callback on the way.
    void Complete() const;
    // Stops where it is, running none.
    void Kill() const;

protected:
    friend class Sequence;

    std::weak_ptr<detail::TweenState> _state;
};

// Tweens, pauses and calls in a row; time left over by one step goes to the next. Members follow the sequence's clock.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tracked& target);

    Sequence Append(const Tween& tween) const;
    // Starts together with the step appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Action action) const;
};

namespace Tweens {

// What the others are made of. `apply` gets the eased fraction at each step; `begin` runs once before the first.
Tween Drive(const Tracked& target, float seconds, std::function<void(float)> apply, Tween::Action begin = {});

// From what `get` gives when the tween starts, to `end`. T is float, Vec2, Vec3 or Color.
template <class T, class Get, class Set>
Tween To(const Tracked& target, Get get, Set set, T end, float seconds) {
    auto start = std::make_shared<T>();
    return Drive(
        target, seconds, [=](float t) { set(t == 1 ? end : *start + (end - *start) * t); }, [=] { *start = get(); });
}

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);
// Unlike Component::After, this goes on while the target is inactive.
Tween Delay(const Tracked& target, float seconds, Tween::Action action);

Tween Move(SceneObject& object, Vec3 position, float seconds);
Tween LocalMove(SceneObject& object, Vec3 position, float seconds);
Tween Rotate(SceneObject& object, Quat rotation, float seconds);
Tween LocalRotate(SceneObject& object, Quat rotation, float seconds);
Tween Scale(SceneObject& object, Vec3 scale, float seconds);
Tween Scale(SceneObject& object, float scale, float seconds);

// Springs out by `punch` and rings back to the starting scale. `vibrato` is swings a second; `elasticity`, clamped to
// 0..1, is how far the swings go past the start.
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
// Jitters about the starting scale, fading out. `randomness` is how many degrees a jolt may stray from turning back.
Tween ShakeScale(SceneObject& object, float seconds, float strength, int vibrato = 10, float randomness = 90);

void Kill(const Tracked& target);
void KillAll();

}  // namespace Tweens
}  // namespace frelm
