#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace frelm {

// Poses its object every frame by one of some named states, each a function of the seconds spent in it.
class Animator : public Component {
public:
    std::map<std::string, std::function<void(SceneObject&, float)>> states;

    const std::string& State() const { return _state; }
    void Play(const std::string& state) {
        if (std::exchange(_state, state) != state) _time = 0;
    }

    void Update() override {
        _time += Time::Delta();
        if (const auto state = states.find(_state); state != states.end()) state->second(Object(), _time);
    }

private:
    std::string _state;
    float _time = 0;
};

}  // namespace frelm
