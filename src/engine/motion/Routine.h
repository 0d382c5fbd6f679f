#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace frelm {

class Component;

// What a routine can co_await. Each lasts until the next frame at least, except EndOfFrame.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {  // of game time
    double value;
};
struct RealSeconds {
    double value;
};

namespace detail {

struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame };
    Kind kind = Kind::GameTime;
    double seconds = 0;
};

struct RunningRoutine;

}  // namespace detail

// The return type of a timed routine; Component::StartRoutine sets one going. A routine takes its parameters by value,
// and is never a capturing lambda: what those refer to is gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        detail::Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(NextFrame) { return Await({}); }
        std::suspend_always await_transform(EndOfFrame) { return Await({detail::Wait::Kind::EndOfFrame}); }
        std::suspend_always await_transform(Seconds s) { return Await({detail::Wait::Kind::GameTime, s.value}); }
        std::suspend_always await_transform(RealSeconds s) { return Await({detail::Wait::Kind::RealTime, s.value}); }

        std::suspend_always Await(detail::Wait next) {
            wait = next;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

private:
    friend struct detail::RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

// Tests true while its routine is running. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const;
    void Stop();

private:
    friend class Component;

    std::weak_ptr<detail::RunningRoutine> _routine;
};

}  // namespace frelm
