#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace frelm {

class Joystick;

class InputManager : public Component {
public:
    static inline Handle<InputManager> Instance;

    Handle<Joystick> joystick;

    void OnCreate() override { Instance = this; }
};

// Steers by the joystick. The player never stops: letting go keeps the heading.
class PlayerController : public Component {
public:
    Vec2 GetDirection() const;

    void Update() override;
};

}  // namespace frelm
