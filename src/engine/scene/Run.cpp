/*
 * Drives the frame in a fixed order and winds the run down. Step alternates between raising phase
 * events and having the World run its hooks, so systems join by subscribing to a phase. The events
 * are themselves run state, so their subscriptions end with the run. Shutdown destroys the objects
 * first and that state afterwards.
 */
#include "engine/scene/Run.h"

#include <array>
#include <thread>

#include "engine/platform/HandOver.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace frelm::Run {
namespace {

struct Events {
    std::array<Event<>, static_cast<std::size_t>(Phase::Stored) + 1> phases;
    Event<bool> paused;
    Event<bool> focusChanged;
    Event<> quitting;
};

// Never destroyed: a process that ends in the middle of a run must not tear that down in a chance order.
std::vector<std::function<void()>>& ShutdownActions() {
    static auto& actions = *std::make_unique<std::vector<std::function<void()>>>().release();
    return actions;
}

// Set during static initialisation, so the main thread is the one that loads the program.
const std::thread::id mainThread = std::this_thread::get_id();
HandOver<std::function<void()>> posted;
std::mutex shutdownMutex;

// Hands the action out instead of running it under the lock, so that an action may itself call
// AtShutdown. Null means that none is left.
std::function<void()> TakeShutdownAction() {
    const std::scoped_lock lock(shutdownMutex);
    auto& actions = ShutdownActions();
    if (actions.empty()) return nullptr;
    auto action = std::move(actions.back());
    actions.pop_back();
    return action;
}

}  // namespace

bool IsMainThread() {
    return std::this_thread::get_id() == mainThread;
}

void Post(std::function<void()> action) {
    posted.Put(std::move(action));
}

Event<>& On(Phase phase) {
    return State<Events>().phases[static_cast<std::size_t>(phase)];
}
Event<bool>& Paused() {
    return State<Events>().paused;
}
Event<bool>& FocusChanged() {
    return State<Events>().focusChanged;
}
Event<>& Quitting() {
    return State<Events>().quitting;
}

void Step() {
    World& world = World::Get();
    Scenes::CarryOutPendingLoad();
    Time::Advance();

    for (const auto& action : posted.TakeAll()) action();
    On(Phase::MainThreadCalls).Raise();
    On(Phase::Input).Raise();
    world.RunFirstFrames();
    On(Phase::Physics).Raise();
    world.RunUpdates();
    On(Phase::Routines).Raise();
    On(Phase::Tweens).Raise();
    world.RunLateUpdates();
    On(Phase::Effects).Raise();
    world.DestroyDoomed();
    On(Phase::EndOfFrame).Raise();
    On(Phase::Stored).Raise();
}

void Step(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Shutdown() {
    Quitting().Raise();
    // Objects go while run state still stands, since their last hooks may use it.
    World::Get().Clear(World::Spare::Nothing);
    while (const auto action = TakeShutdownAction()) action();
    posted.TakeAll();
}

// A state whose constructor asks for another registers after it, and so is destroyed before it.
void AtShutdown(std::function<void()> action) {
    const std::scoped_lock lock(shutdownMutex);
    ShutdownActions().push_back(std::move(action));
}

}  // namespace frelm::Run
