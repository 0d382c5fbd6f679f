#pragma once

#include "engine/scene/Component.h"

namespace frelm {

// The reward for an ad break: fever, and a revive for a dead player. Game time stands still until it is taken. Its
// object has a CanvasGroup.
class AdBreakRewardWindow : public Component {
public:
    void OnCreate() override { Hide(); }

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void OnClick();

private:
    void SetShown(bool shown);
};

}  // namespace frelm
