/*
 * Animates values over time, alone or in sequences. Starting a tween puts a shared state into the
 * Player's list, and the Player adds each frame's time to it and calls Seek, which applies the
 * value and fires the callbacks. A sequence is a state whose members are driven by its own Seek
 * instead of by the Player. Tween handles are weak, and their changes go through Edit, which
 * ignores tweens that are over. Ending a tween only marks it; the Player's next sweep removes it.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/Run.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace frelm {

// A plain tween has `apply`; a sequence has `members`.
struct detail::TweenState {
    // `startsAt` counts from the end of the sequence's delay. The member's own delay comes on top,
    // as its Seek subtracts it.
    struct Member {
        std::shared_ptr<TweenState> tween;
        float startsAt;
    };

    bool IsOver() const { return over || target.IsCut(); }

    // Shows the state `time` seconds after it was set going, delay included.
    void Seek(float time) {
        constexpr float Tolerance = 1e-5f;
        time -= delay;
        // Nothing happens during the delay, not even onStart. The tolerance keeps a rounding error
        // from costing another frame.
        if (IsOver() || time < -Tolerance) return;
        // Happens once. onStart goes before `begin`, so a starting value read by `begin` includes
        // whatever onStart changed.
        if (!std::exchange(started, true)) {
            Notify(onStart);
            Notify(begin);
        }
        // A loop never ends by itself. An ending tween is drawn at exactly 1, however far the
        // frame overshot, and passes Forever to its members so that those it skipped over finish
        // too.
        const bool ending = !loops && time >= duration - Tolerance;
        if (apply && !IsOver()) apply(ending ? Shape(1) : Shape(Fraction(time)));
        // By index: a callback may append.
        for (std::size_t i = 0; i < members.size() && !IsOver(); ++i)
            members[i].tween->Seek(ending ? Forever : time - members[i].startsAt);
        Notify(onUpdate);
        if (ending && !IsOver()) {
            // Marked before the callback, so that the handle already tests false there and a
            // Complete from inside it does nothing. Notify would not do here, as it is silent once
            // the tween is over.
            over = true;
            if (onComplete) onComplete();
        }
    }

    float Fraction(float time) const {
        // With a duration of 2, a time of 2.5 is 1.25 passes: 0.25 in a plain loop, 0.75 on the
        // way back in a yoyo. A duration of 0 counts as no passes, which avoids dividing by it.
        const float passes = duration > 0 ? std::max(time, 0.0f) / duration : 0;
        return yoyo ? 1 - std::abs(Repeat(passes, 2) - 1) : Repeat(passes, 1);
    }

    // A curve with keys wins over the ease, whichever was set last.
    float Shape(float t) const { return curve.keys.empty() ? Eased(ease, t) : curve.Evaluate(t); }

    void Notify(const Tween::Action& action) const {
        if (action && !IsOver()) action();
    }

    // Seconds, meant to lie beyond the end of any tween.
    static constexpr float Forever = 1e9f;

    Lifeline target;
    std::function<void(float)> apply;
    std::vector<Member> members;
    // `begin` is for the tween's own setup, such as reading the starting value; the other three
    // are set through the handle.
    Tween::Action begin, onStart, onUpdate, onComplete;
    Curve curve;
    Ease ease = Ease::OutQuad;
    float duration = 0;
    float delay = 0;
    // Where the next Join starts its tween.
    float lastAppendedAt = 0;
    // A double, since many small deltas added to a float would drift.
    double elapsed = 0;
    bool realTime = false;
    bool loops = false;
    bool yoyo = false;
    bool paused = false;
    // Set once a sequence has taken the tween over, so that the Player leaves it alone and it is
    // not advanced twice.
    bool inSequence = false;
    bool started = false;
    bool over = false;
};

namespace {

using State = detail::TweenState;

struct Player {
    Player() {
        Run::On(Run::Phase::Tweens).Subscribe([this] { Step(); });
    }

    void Step() {
        // Callbacks may start tweens, which appends to the list. With the count fixed first those
        // begin next frame, and the reference is to the shared state, which does not move when the
        // vector grows.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            State& tween = *tweens[i];
            const float delta = tween.realTime ? Time::RealDelta() : Time::Delta();
            // A frame in which no time passes is skipped altogether, so onUpdate does not fire
            // either.
            if (tween.paused || tween.inSequence || delta == 0) continue;
            tween.elapsed += delta;
            tween.Seek(static_cast<float>(tween.elapsed));
        }
        // Members of a sequence leave the list here and live on through the sequence's own
        // pointer.
        std::erase_if(tweens, [](const auto& tween) { return tween->IsOver() || tween->inSequence; });
    }

    std::vector<std::shared_ptr<State>> tweens;
};

std::shared_ptr<State> Play(const Tracked& target) {
    auto state = std::make_shared<State>();
    // Ties the tween to its target: once the lifeline is cut, IsOver holds and nothing more is
    // applied.
    state->target = Lifeline(target);
    return Run::State<Player>().tweens.emplace_back(std::move(state));
}

template <class Change>
void Edit(const std::weak_ptr<State>& handle, Change change) {
    const auto state = handle.lock();
    if (state && !state->IsOver()) change(*state);
}

void AddMember(State& sequence, std::shared_ptr<State> member, float startsAt) {
    // The handle's tween may be gone already, and then nothing is added.
    if (!member) return;
    member->inSequence = true;
    sequence.lastAppendedAt = startsAt;
    // The member's delay and duration are read now, so set them before adding it. Started at 2
    // with a delay of 0.5 and a duration of 1, it stretches the sequence to 3.5; the maximum keeps
    // a short joined tween from shrinking it.
    sequence.duration = std::max(sequence.duration, startsAt + member->delay + member->duration);
    sequence.members.push_back({std::move(member), startsAt});
}

Tween Turn(SceneObject& object, Quat (SceneObject::*get)() const, void (SceneObject::*set)(Quat), Quat end,
           float seconds) {
    // Shared by both lambdas: one writes it when the tween begins, the other reads it on each
    // step. Reading it that late lets a tween in a sequence start from where the one before it
    // left the object.
    auto start = std::make_shared<Quat>();
    return Tweens::Drive(
        object, seconds, [=, &object](float t) { (object.*set)(Slerp(*start, end, t)); },
        [=, &object] { *start = (object.*get)(); });
}

Tween Shift(SceneObject& object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3), Vec3 end,
            float seconds) {
    return Tweens::To(
        object, [=, &object] { return (object.*get)(); }, [=, &object](Vec3 value) { (object.*set)(value); }, end,
        seconds);
}

int SwingCount(float seconds, int vibrato) {
    // At least 2, so that there is an offset to swing out to. 0.5 seconds with a vibrato of 10
    // make 5 swings.
    return std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
}

// Takes the scale through each offset in turn, from and back to where it started.
Tween SwingScale(SceneObject& object, std::vector<Vec3> offsets, float seconds) {
    // Rest at both ends turns 4 offsets into 6 stops, which are 5 swings of equal time. At t = 0.5
    // the place is 2.5, half way through the third swing.
    offsets.insert(offsets.begin(), Vec3::Zero);
    offsets.push_back(Vec3::Zero);
    auto start = std::make_shared<Vec3>();
    const auto apply = [start, &object, offsets = std::move(offsets)](float t) {
        const float place = t * static_cast<float>(offsets.size() - 1);
        // At t = 1 the place is the last stop; the limit keeps `swing + 1` in range, and `along`
        // comes out as 1.
        const std::size_t swing = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
        const float along = Eased(Ease::InOutSine, place - static_cast<float>(swing));
        object.SetLocalScale(*start + Lerp(offsets[swing], offsets[swing + 1], along));
    };
    // Linear overall because each swing is eased already; the default ease would squeeze the later
    // swings into less of the progress.
    return Tweens::Drive(object, seconds, apply, [start, &object] { *start = object.LocalScale(); })
        .SetEase(Ease::Linear);
}

}  // namespace

Tween::operator bool() const {
    const auto state = _state.lock();
    return state && !state->IsOver();
}

Tween Tween::SetEase(Ease ease) const {
    Edit(_state, [&](State& s) { s.ease = ease; });
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    Edit(_state, [&](State& s) { s.curve = std::move(curve); });
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Edit(_state, [&](State& s) { s.delay = seconds; });
    return *this;
}

Tween Tween::InRealTime() const {
    Edit(_state, [](State& s) { s.realTime = true; });
    return *this;
}

Tween Tween::Loop(bool yoyo) const {
    Edit(_state, [&](State& s) {
        s.loops = true;
        s.yoyo = yoyo;
    });
    return *this;
}

Tween Tween::OnStart(Action action) const {
    Edit(_state, [&](State& s) { s.onStart = std::move(action); });
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    Edit(_state, [&](State& s) { s.onUpdate = std::move(action); });
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    Edit(_state, [&](State& s) { s.onComplete = std::move(action); });
    return *this;
}

void Tween::Pause() const {
    Edit(_state, [](State& s) { s.paused = true; });
}

void Tween::Resume() const {
    Edit(_state, [](State& s) { s.paused = false; });
}

void Tween::Complete() const {
    Edit(_state, [](State& s) {
        // Seek would never end a loop. Seeking to Forever also skips the delay, and still fires
        // onStart, onUpdate and onComplete on the way.
        s.loops = false;
        s.Seek(State::Forever);
    });
}

void Tween::Kill() const {
    // Leaves the value where it stands and fires no callback, unlike Complete.
    Edit(_state, [](State& s) { s.over = true; });
}

// Begins with a duration of 0 and grows with each member. An empty sequence would be over on its
// first step past the delay, so add the members before then.
Sequence::Sequence(const Tracked& target) : Tween(Play(target)) {}

Sequence Sequence::Append(const Tween& tween) const {
    Edit(_state, [&](State& s) { AddMember(s, tween._state.lock(), s.duration); });
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    // Starts together with the member added last. Append 1 second and Join 2, and both start at 0;
    // the next Append starts at 2.
    Edit(_state, [&](State& s) { AddMember(s, tween._state.lock(), s.lastAppendedAt); });
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    Edit(_state, [&](State& s) {
        // A Join after this starts with the gap, an Append after it.
        s.lastAppendedAt = s.duration;
        s.duration += seconds;
    });
    return *this;
}

Sequence Sequence::Call(Action action) const {
    // Lasts no time and is never in the Player's list; only the sequence holds it and completes it
    // when its moment comes.
    auto call = std::make_shared<State>();
    call->onComplete = std::move(action);
    Edit(_state, [&](State& s) { AddMember(s, call, s.duration); });
    return *this;
}

namespace Tweens {

Tween Drive(const Tracked& target, float seconds, std::function<void(float)> apply, Tween::Action begin) {
    const auto state = Play(target);
    // A negative time counts as 0, and the tween then jumps to its end on its first step past the
    // delay.
    state->duration = std::max(seconds, 0.0f);
    state->apply = std::move(apply);
    state->begin = std::move(begin);
    return Tween(state);
}

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
    return To(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Delay(const Tracked& target, float seconds, Tween::Action action) {
    // With no `apply`, Seek just lets the time run out and then calls the action.
    return Drive(target, seconds, {}).OnComplete(std::move(action));
}

Tween Move(SceneObject& object, Vec3 position, float seconds) {
    return Shift(object, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 position, float seconds) {
    return Shift(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween Rotate(SceneObject& object, Quat rotation, float seconds) {
    return Turn(object, &SceneObject::Rotation, &SceneObject::SetRotation, rotation, seconds);
}

Tween LocalRotate(SceneObject& object, Quat rotation, float seconds) {
    return Turn(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, rotation, seconds);
}

Tween Scale(SceneObject& object, Vec3 scale, float seconds) {
    return Shift(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Scale(SceneObject& object, float scale, float seconds) {
    return Scale(object, Vec3::One * scale, seconds);
}

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int swings = SwingCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    for (int i = 0; i < swings - 1; ++i) {
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(swings);
        // Alternates sides while fading. 5 swings with an elasticity of 0.5 give 1, -0.4, 0.6 and
        // -0.2 times the punch, then rest.
        offsets.push_back(punch * (i % 2 == 0 ? fade : -fade * Clamp01(elasticity)));
    }
    return SwingScale(object, std::move(offsets), seconds);
}

Tween ShakeScale(SceneObject& object, float seconds, float strength, int vibrato, float randomness) {
    const int swings = SwingCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    Vec3 direction = Random::Stream().OnUnitSphere();
    for (int i = 0; i < swings - 1; ++i) {
        offsets.push_back(direction * (strength * (1 - static_cast<float>(i) / static_cast<float>(swings))));
        const float stray = Random::Range(-randomness, randomness);
        // Flips to the other side and strays by a random angle about a random axis. A randomness
        // of 0 keeps the shake on one line.
        direction = Quat::AngleAxis(stray, Random::Stream().OnUnitSphere()) * -direction;
    }
    return SwingScale(object, std::move(offsets), seconds);
}

void Kill(const Tracked& target) {
    // Marks without erasing, as this may be called from a callback while Step is walking the list.
    // Or-ing keeps tweens that are over already from coming back.
    for (const auto& tween : Run::State<Player>().tweens) tween->over = tween->over || tween->target.IsOwnedBy(target);
}

void KillAll() {
    for (const auto& tween : Run::State<Player>().tweens) tween->over = true;
}

}  // namespace Tweens
}  // namespace frelm
