#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace frelm {

// Makes the collider of its object something to touch.
class HomeSatellite : public Component {
public:
    void Init(std::function<void()> onTouch) { callback = std::move(onTouch); }

    void Update() override;

private:
    std::function<void()> callback;
};

}  // namespace frelm
