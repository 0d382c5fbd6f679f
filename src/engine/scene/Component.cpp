/*
 * Hands enabling and destruction on to the World; a switch flipped before creation is only stored,
 * without a refresh.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace frelm {

Component::Component() = default;

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled && _created) World::Get().RefreshRunning(*this);
}

void Component::DestroyComponent() {
    World::Get().Doom(*this);
}

}  // namespace frelm
