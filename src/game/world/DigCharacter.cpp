#include "game/world/DigCharacter.h"

#include "engine/physics/Physics3D.h"
#include "game/config/Layers.h"
#include "game/match/Character.h"
#include "game/territory/MirrorCharacter.h"
#include "game/world/DigController.h"

namespace frelm {

void DigCharacter::OnCreate() {
    mirrorCharacter = Object().GetInParents<MirrorCharacter>();
    _collider = Object().Get<Collider2D>();
    _collider->SetEnabled(false);
    const auto report = [this](void (DigController::*handler)(DigSide, FlatZone&)) {
        return [this, handler](Collider2D& other) {
            auto* zone = other.Object().Get<FlatZone>();
            if (DigController* controller = Controller(); controller && zone)
                (controller->*handler)(references.side, *zone);
        };
    };
    _collider->Entered.Subscribe(*this, report(&DigController::EnterZone));
    _collider->Exited.Subscribe(*this, report(&DigController::ExitZone));
}

// Null unless the contestant is out with a trail.
DigController* DigCharacter::Controller() const {
    const Character* owner = mirrorCharacter->Owner.Get();
    return owner && !owner->Dead() && !mirrorCharacter->InZone() ? &*owner->references.DigController : nullptr;
}

void DigCharacter::LateUpdate() {
    constexpr float GroundReach = 10;
    const DigController* controller = Controller();
    _collider->SetEnabled(controller != nullptr);
    if (!controller) return;
    const SceneObject& edge = controller->EdgeOn(references.side);
    if (const RaycastHit ground = Physics::Raycast(edge.Position(), -edge.Up(), GroundReach, Layers::Planet))
        Object().SetPosition(ToVec3(ground.uv * FlatSize));
}

}  // namespace frelm
