#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace frelm {

class Character;
class DigController;

// Knows every contestant's trench controller, so that no trench outlasts the territory that it was cut in.
class DigManager : public Component {
public:
    static inline Handle<DigManager> Instance;

    // Adding one twice changes nothing.
    void AddDigController(DigController& controller);
    // At a contestant's death: its own trenches go, and so do all those in its territory.
    void RemoveDigController(const Character& character);

    void OnCreate() override { Instance = this; }

private:
    std::vector<Handle<DigController>> digControllers;
};

}  // namespace frelm
