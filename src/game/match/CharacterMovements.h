#pragma once

#include "engine/motion/Tween.h"
#include "engine/physics/Physics3D.h"

namespace frelm {

class Character;

// Walks a contestant over the planet by rays. The object carries the surface frame, which rolls along with the ground
// and never turns of itself; the body turns within it, so a direction is the same on screen wherever it stands.
class CharacterMovements : public Component {
public:
    static constexpr float BodyHeight = 0.5f;

    Vec3 Normal = Vec3::Up;  // of the ground, smoothed
    bool canMove = true;

    // Stands it on that texture coordinate. Late in a match it drops in from above.
    void Init(Vec2 startPosition, bool respawn);
    // Faces north.
    void LookUp();

    // x right, y up the screen; zero is straight ahead.
    void SetDirection(Vec2 newDirection);
    void SetLocalDirection(Vec2 change);
    void AddDirection(float x) { direction.x += x; }
    // Turns, and with `move` takes one frame's step.
    void Move(bool move);

private:
    Character& Owner() const;
    SceneObject& Body() const;
    float Speed() const;
    void SetRotation(bool lerp);
    void SetPosition(bool move);
    RaycastHit RaycastPlanet(Vec3 origin) const;
    void DropIn();
    Routine FinishInit();

    Vec2 direction;
    RaycastHit hit;
    RaycastHit hitForward;
    Tween _dropIn;
    bool blockMovement = false;
};

}  // namespace frelm
