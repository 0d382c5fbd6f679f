#pragma once

#include "game/world/Dig.h"

namespace frelm {

class Collider2D;
class DigController;
class MirrorCharacter;

// A probe in the flat world, below a twin, that follows one edge of the contestant and tells its trench controller of
// the zones that the edge enters and leaves. It rests while the contestant is at home.
class DigCharacter : public Component {
public:
    struct References {
        DigSide side = DigSide::Left;
    } references;

    void OnCreate() override;
    // Once the twin has moved, and taken it along.
    void LateUpdate() override;

private:
    DigController* Controller() const;

    MirrorCharacter* mirrorCharacter = nullptr;
    Collider2D* _collider = nullptr;
};

}  // namespace frelm
