/*
 * Turns each frame's pointer movement into a direction in pixels, which is capped at maxMagnitude
 * and cleared on release.
 */
#include "kit/behaviours/BasicTouchJoystick.h"

#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"

namespace frelm {

BasicTouchJoystick& BasicTouchJoystick::Instance() {
    if (!_instance) {
        const auto found = Scenes::FindAll<BasicTouchJoystick>();
        _instance =
            found.empty() ? SceneObject::Create("BasicTouchJoystick").Add<BasicTouchJoystick>() : *found.front();
    }
    return *_instance;
}

void BasicTouchJoystick::SetDirection(Vec3 onGround) {
    direction = Vec3{onGround.x, onGround.z, 0}.Normalized() * maxMagnitude;
}

void BasicTouchJoystick::Update() {
    const Vec3 pointer = ToVec3(Input::PointerPosition());
    if (Input::WasPointerPressed()) {
        // A touch may land far from the last one, and that jump must not count as a drag.
        lastMousePosition = pointer;
        // Keeps the old heading at half a pixel, so the first real drag outweighs it.
        direction = direction.Normalized() * 0.5f;
    }
    if (Input::IsPointerDown()) {
        direction = ClampLength(direction + (pointer - lastMousePosition) * sensibility, maxMagnitude);
    } else if (Input::WasPointerReleased()) {
        Reset();
    }
    lastMousePosition = pointer;
}

}  // namespace frelm
