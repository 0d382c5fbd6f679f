#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace frelm {

// An unseen joystick that adds up how the pointer is dragged, anywhere on the screen.
class BasicTouchJoystick : public Component {
public:
    // The scene's one, made if there is none.
    static BasicTouchJoystick& Instance();

    float sensibility = 1;
    float maxMagnitude = 70;  // pixels

    // In the screen's plane, of length 1 at most.
    Vec3 GetDirection() const { return direction / maxMagnitude; }
    // Pushes it fully along the x and z of a direction on the ground.
    void SetDirection(Vec3 onGround);
    void Reset() { direction = {}; }

    void Update() override;

private:
    static inline Handle<BasicTouchJoystick> _instance;

    Vec3 direction;
    Vec3 lastMousePosition;
};

}  // namespace frelm
