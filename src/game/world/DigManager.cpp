#include "game/world/DigManager.h"

#include <algorithm>

#include "game/world/DigController.h"

namespace frelm {

void DigManager::AddDigController(DigController& controller) {
    if (std::ranges::find(digControllers, Handle<DigController>(controller)) == digControllers.end())
        digControllers.emplace_back(controller);
}

void DigManager::RemoveDigController(const Character& character) {
    std::erase_if(digControllers, [](const auto& controller) { return !controller; });
    const auto isItsOwn = [&character](const auto& controller) { return controller->references.Owner == &character; };
    for (const auto& controller : digControllers)
        isItsOwn(controller) ? controller->Clear() : controller->RemoveDigs(character);
    std::erase_if(digControllers, isItsOwn);
}

}  // namespace frelm
