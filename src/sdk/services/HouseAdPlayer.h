#pragma once

#include "engine/scene/SceneObject.h"
#include "sdk/services/IAdPlayer.h"

namespace frelm {

// Shows the game's own house advertisements. An interstitial can be closed once its countdown has run out, a video at
// any time.
class HouseAdPlayer final : public IAdPlayer {
public:
    static constexpr int InterstitialSeconds = 3;
    static constexpr int VideoSeconds = 5;

    void ShowFullScreen(AdFormat format, const std::string& creativeId, Listener listener) override;
    void ShowBanner(const std::string& creativeId) override;
    void HideBanner() override;
    float BannerHeight() const override;

private:
    Handle<SceneObject> _banner;
};

}  // namespace frelm
