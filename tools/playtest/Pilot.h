#pragma once

#include "engine/scene/SceneObject.h"

namespace frelm {

// A finger on the joystick.
class Pilot {
public:
    // False when the joystick is hidden or covered.
    bool Hold(Vec2 tilt);
    void Release() const;
    // Along the shortest way over the planet.
    void SteerTowards(const SceneObject& player, Vec3 goal);

private:
    Vec2 _centre;
};

}  // namespace frelm
