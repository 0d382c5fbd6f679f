#include "game/match/PlayerController.h"

#include "engine/ui/Controls.h"
#include "game/match/Character.h"
#include "game/match/CharacterMovements.h"

namespace frelm {

void PlayerController::Update() {
    // A fresh touch has no direction yet, and must not turn the player up the screen.
    constexpr float DeadZone = 0.1f;
    const Character& owner = *Object().Get<Character>();
    if (owner.Dead()) return;
    if (const Vec2 direction = InputManager::Instance->joystick->Direction(); direction.Length() > DeadZone)
        owner.MoveComp().SetDirection(direction);
    owner.MoveComp().Move(true);
}

}  // namespace frelm
