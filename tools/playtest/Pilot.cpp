/*
 * Steers by posting pointer input instead of moving the player. SteerTowards turns a goal into a
 * tilt as the player sees it, and Hold presses the stick if nothing holds it yet, then drags. The
 * press point is kept, since later moves are measured from it.
 */
#include "playtest/Pilot.h"

#include "engine/ui/Controls.h"
#include "game/hud/UIManager.h"

namespace frelm {

using Kind = Input::Message::Kind;

bool Pilot::Hold(Vec2 tilt) {
    if (!UIManager::Instance) return false;
    const Joystick& joystick = *UIManager::Instance->references.dynamicJoystick;
    if (!joystick.IsHeld()) {
        _centre = Scale(Screen::Size(), {0.4f, 0.25f});  // where a thumb would be
        const Graphic* touched = Canvas::HitTest(_centre);
        // Anything lying over the joystick would take the press in its place.
        if (!touched || &touched->Object() != &joystick.Object()) return false;
        Input::Post({Kind::Press, _centre});
    }
    Input::Post({Kind::Move, _centre + ClampLength(tilt, 1) * (Joystick::Reach * Canvas::PixelsPerUnit())});
    return true;
}

void Pilot::Release() const {
    Input::Post({Kind::Release, _centre});
}

void Pilot::SteerTowards(const SceneObject& player, Vec3 goal) {
    const Vec3 way = goal - player.Position();
    // Only the parts to the right and ahead count, so height drops out. It comes to zero when the
    // goal is straight below or above.
    const Vec2 tilt = Vec2{Dot(way, player.Right()), Dot(way, player.Forward())}.Normalized();
    Hold(tilt == Vec2{} ? Vec2{0, 1} : tilt);  // every way leads to the far side
}

}  // namespace frelm
