#pragma once

#include "engine/ui/Text.h"

namespace frelm {

// Shows the smoothed frame time at the top of the screen, over everything else.
class FPSDisplay : public Component {
public:
    void OnCreate() override;
    void Update() override;

private:
    float deltaTime = 0;
    Text* _label = nullptr;
};

}  // namespace frelm
