#pragma once

#include <functional>
#include <string>

#include "kit/theme/Theme.h"

namespace frelm {

// A card of the SDK's over the dimmed game. It outlasts scene loads.
struct Sheet {
    SceneObject& page;
    SceneObject& card;

    static Sheet Open(const std::string& name, const std::string& title, Vec2 size);

    // The button takes the sheet away, and then runs the action, which may be empty.
    void CloseOn(Button& button, std::function<void()> then) const;
};

}  // namespace frelm
