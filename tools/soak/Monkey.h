#pragma once

#include "soak/Session.h"

namespace frelm::soak {

// A remote configuration with every switch thrown at random.
Json RandomConfiguration(RandomStream& chance);

// Taps, drags and keys at random, and what else may happen to a window or a connection. Every so often, and at the end,
// it makes sure that there is a way on.
void Monkey(Session& session, int inputs);

}  // namespace frelm::soak
