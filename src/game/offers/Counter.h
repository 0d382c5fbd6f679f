#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace frelm {

// Counts seconds of game time down in the text on its object.
class Counter : public Component {
public:
    std::string prefix;
    std::string suffix;
    std::function<void()> animation;  // played as a countdown starts, if there is one

    void StartCountdown(float time, std::function<void()> callback);
    // The callback does not run.
    void StopCountdown();

    void Update() override;

private:
    void Display() const;

    float _timeRemaining = 10;
    bool _timerIsRunning = false;
    std::function<void()> _callback;
};

}  // namespace frelm
