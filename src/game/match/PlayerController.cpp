#include "game/match/PlayerController.h"

#include "engine/ui/Controls.h"
#include "game/match/Character.h"
#include "game/match/CharacterMovements.h"

namespace frelm {

Vec2 PlayerController::GetDirection() const {
    return InputManager::Instance->joystick->Direction();
}

void PlayerController::Update() {
    // A fresh touch has no direction yet, and must not turn the player up the screen.
    constexpr float DeadZone = 0.1f;
    const Character& owner = *Object().Get<Character>();
    if (owner.Dead()) return;
    if (const Vec2 direction = GetDirection(); direction.Length() > DeadZone) owner.MoveComp().SetDirection(direction);
    owner.MoveComp().Move(true);
}

}  // namespace frelm
