/*
 * Takes frame time off a countdown and runs its callback once, on the first update that finds no
 * time left.
 */
#include "game/offers/Counter.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace frelm {

void Counter::StartCountdown(float time, std::function<void()> callback) {
    _timeRemaining = time;
    _timerIsRunning = true;
    _callback = std::move(callback);
    if (animation) animation();
}

void Counter::StopCountdown() {
    _timerIsRunning = false;
    _timeRemaining = -1;
    _callback = nullptr;
}

void Counter::Update() {
    if (!_timerIsRunning) return;
    if (_timeRemaining > 0) {
        _timeRemaining -= Time::Delta();
        return Display();
    }
    _timerIsRunning = false;
    // The callback is moved out and the timer stopped beforehand, so a callback may start a new
    // countdown without it being wiped.
    if (const auto callback = std::exchange(_callback, nullptr)) callback();
}

void Counter::Display() const {
    constexpr float Minute = 60;
    // Adding 1 before truncating rounds a part second up: 2.4 left shows 3, and a last step to
    // -0.01 shows 0.
    const int seconds = static_cast<int>(std::fmod(_timeRemaining + 1, Minute));
    Object().Get<Text>()->SetText(fmt::format("{}{}{}", prefix, seconds, suffix));
}

}  // namespace frelm
