#pragma once

#include "engine/scene/Component.h"

namespace frelm {

// The wallet through which the SDK's own rewarded interstitials would pay. This game pays through RewardedIS instead.
class RewardedInterstitialCallbacks : public Component {
public:
    virtual void AddSoftCurrency(int amount) = 0;
    virtual void AddHardCurrency(int amount) = 0;
    virtual int GetSoftCurrency() const = 0;
    virtual int GetHardCurrency() const = 0;
};

}  // namespace frelm
