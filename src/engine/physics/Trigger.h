#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Layer.h"

namespace frelm {

// What 2D and 3D colliders share. A collider lies on its object's layer, and counts while it is running and not doomed.
//
// A collider that senses some layers is a trigger. Once a frame, before the updates, each trigger in order of creation
// raises Exited for the overlaps that ended and then Entered for those that began, however that came about: by moving,
// teleporting, reshaping or appearing. A collider that is destroyed or disabled gives no exit.
template <class Self>
class Trigger : public Component {
public:
    LayerMask senses;
    Event<Self&> Entered;
    Event<Self&> Exited;

    bool IsSolid() const { return IsRunning() && !IsDoomed(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

private:
    template <class C>
    friend class ColliderWorld;

    struct Contact {
        Handle<Self> other;
        int enableCount;
    };

    std::vector<Contact> _contacts;
    Layer _listedLayer;
    std::size_t _listedAt = 0;
    int _enableCount = 0;  // tells a pooled collider's new life from its last
};

}  // namespace frelm
