#pragma once

#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"

namespace frelm {

class Character;

// One piece of a trail in the flat world, for bots to find. Pooled: it is free again once disabled.
class TrailCollider : public Component {
public:
    Handle<Character> Owner;

    EdgeCollider2D& Collider() const { return *Object().Get<EdgeCollider2D>(); }

    void Disable() {
        Owner = nullptr;
        Collider().SetPoints({});
        Object().SetActive(false);
    }
};

}  // namespace frelm
