#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace frelm {

// Spins its object about its own axes.
class Rotate : public Component {
public:
    float speed = 1;
    Vec3 eulerAngles;  // degrees a second at speed 1

    void Update() override {
        Object().SetLocalRotation(Object().LocalRotation() * Quat::Euler(eulerAngles * (speed * Time::Delta())));
    }
};

namespace Zarquen::Visual {
using frelm::Rotate;
}

}  // namespace frelm
