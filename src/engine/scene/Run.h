#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "engine/scene/Event.h"

// One run of the game: its frames, the events of the application, and the state that lasts as long as it does.
namespace frelm::Run {

// Where the engine's systems join the frame, in order. First-frame hooks come after Input, updates after Physics, late
// updates after Tweens, and destruction after Effects. Pictures are drawn between frames.
enum class Phase { MainThreadCalls, Input, Physics, Routines, Tweens, Effects, EndOfFrame, Stored };

Event<>& On(Phase phase);

// Carries out a pending scene load, then runs one frame.
void Step();
void Step(int frames);

bool IsMainThread();
// Any thread. The action runs on the main thread as the next frame begins, or never if the run ends first.
void Post(std::function<void()> action);

Event<bool>& Paused();        // true on pausing, false on resuming
Event<bool>& FocusChanged();  // true on gaining the focus
Event<>& Quitting();

// Raises Quitting, destroys every object, run-long ones too, and ends all run state. Another run may follow.
void Shutdown();

// Runs at Shutdown once the objects are gone, the last one registered first.
void AtShutdown(std::function<void()> action);

// The run's one T: made on first use, destroyed at Shutdown. State that would otherwise be a mutable static lives here,
// so that every run, and so every test, starts clean. Main thread only.
template <class T>
T& State() {
    static T* state = nullptr;
    if (!state) {
        auto made = std::make_shared<T>();
        state = made.get();
        AtShutdown([made]() mutable {
            made.reset();
            state = nullptr;
        });
    }
    return *state;
}

// As State, for a T that guards itself and that any thread may ask for. Other threads must be done with it by the time
// that Quitting has been raised.
template <class T>
T& SharedState() {
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    return State<T>();
}

}  // namespace frelm::Run
