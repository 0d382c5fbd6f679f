/*
 * Runs coroutines on behalf of components, resuming each one when its wait is up. StartRoutine
 * lists a routine with the Scheduler and runs it at once to its first wait. Each co_await leaves a
 * Wait in the promise, which Resume turns into a due time. The Scheduler owns the running routines
 * and goes through them in two phases, while handles only watch them through weak pointers.
 */
#include "engine/motion/Routine.h"

#include <vector>

#include "engine/scene/Run.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace frelm {

struct detail::RunningRoutine {
    RunningRoutine(Component& component, Routine started)
        : routine(std::move(started)), owner(&component), lifeline(component), epoch(component._routineEpoch) {}

    // The lifeline is tested before `owner` is followed, as the raw pointer may dangle once the
    // lifeline is cut. A change of the component's epoch ends every routine started under the old
    // one.
    bool IsOver() const { return stopped || lifeline.IsCut() || owner->_routineEpoch != epoch; }
    bool WaitsForEndOfFrame() const { return kind == Wait::Kind::EndOfFrame; }
    double Now() const { return kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now(); }
    // The frame test makes even a wait of 0 seconds last until a later frame.
    bool IsDue() const { return WaitsForEndOfFrame() || (Time::FrameCount() > waitingSince && Now() >= dueAt); }

    void Resume() {
        // A wait of whole frames must not last one more for a rounding error.
        constexpr double Tolerance = 1e-5;
        routine._coroutine.resume();
        // Or-ed, so that a routine that stopped itself while running stays stopped. The promise
        // can still be read after the end, since the coroutine suspends there until ~Routine
        // destroys it.
        stopped = stopped || routine._coroutine.done();
        const Wait wait = routine._coroutine.promise().wait;
        // Set before Now() is called, as `kind` picks the clock.
        kind = wait.kind;
        dueAt = Now() + wait.seconds - Tolerance;
        waitingSince = Time::FrameCount();
    }

    Routine routine;
    Component* owner;
    Lifeline lifeline;
    int epoch;
    Wait::Kind kind = Wait::Kind::GameTime;
    double dueAt = 0;
    std::int64_t waitingSince = 0;
    bool stopped = false;
};

namespace {

struct Scheduler {
    Scheduler() {
        Run::On(Run::Phase::Routines).Subscribe([this] { ResumeDue(false); });
        Run::On(Run::Phase::EndOfFrame).Subscribe([this] { ResumeDue(true); });
    }

    void ResumeDue(bool endOfFrame) {
        // A resumed routine may start others, which appends to the list. The count is fixed first,
        // so those wait for a later pass, and the reference is to the shared object, which stays
        // put when the vector grows.
        for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
            detail::RunningRoutine& routine = *routines[i];
            if (!routine.IsOver() && routine.WaitsForEndOfFrame() == endOfFrame && routine.IsDue()) routine.Resume();
        }
        std::erase_if(routines, [](const auto& routine) { return routine->IsOver(); });
    }

    std::vector<std::shared_ptr<detail::RunningRoutine>> routines;
};

Routine CallAfter(double seconds, std::function<void()> action) {
    co_await Seconds{seconds};
    action();
}

}  // namespace

RoutineHandle::operator bool() const {
    const auto routine = _routine.lock();
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop() {
    // Only sets a mark, so a routine may stop itself; it then runs on to its next wait and is
    // destroyed in a later sweep.
    if (const auto routine = _routine.lock()) routine->stopped = true;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineHandle handle;
    // A refused routine is destroyed unrun, and the caller gets a handle that tests false.
    if (!IsAlive() || !Object().IsActive()) return handle;
    const auto running = std::make_shared<detail::RunningRoutine>(*this, std::move(routine));
    Run::State<Scheduler>().routines.push_back(running);
    running->Resume();
    handle._routine = running;
    return handle;
}

RoutineHandle Component::After(double seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

}  // namespace frelm
