#pragma once

#include <memory>

#include "engine/scene/Event.h"
#include "engine/scene/Time.h"
#include "sdk/mediation/AdSupply.h"
#include "sdk/services/IAdPlayer.h"
#include "sdk/services/InterstitialPacing.h"

namespace frelm {

// Keeps an advertisement of each format loaded, and decides when one may be shown. None is available before Initialize,
// offline, or while another fills the screen.
class AdsManager {
public:
    using Callback = std::function<void(bool)>;

    InterstitialPacing pacing;
    Event<bool> RewardedVideoAvailabilityChanged;
    std::unique_ptr<IAdPlayer> player;

    AdsManager();
    static AdsManager& Instance();

    void Initialize(AdConsent consent);
    AdSupply& Supply() { return _supply; }

    bool IsAvailable(AdFormat format, bool showLogs = false) const;
    bool InterstitialCanBeShown() const { return IsAvailable(AdFormat::Interstitial) && pacing.AllowsOneNow(); }

    void ShowInterstitial(Callback onComplete, bool ignoreConditions, const std::string& tag);
    void ShowRewardedVideo(Callback onComplete, const std::string& tag);

    // The banner is up whenever it is wanted and there is one to be had.
    void ShowBanner(std::function<void(float)> onDisplayed);
    void HideBanner();
    bool IsBannerUp() const { return _bannerUp; }

    // Loads what is missing, and follows the connection and the premium state. Runs every frame.
    void Refresh();

private:
    const char* Obstacle(AdFormat format) const;
    void ShowFullScreen(AdFormat format, Callback onComplete, const std::string& tag);
    void Refill();
    void RefreshBanner();

    AdSupply _supply;
    std::optional<Time::Freeze> _showing;
    double _nextRefill = 0;
    bool _videoWasAvailable = false;
    bool _bannerWanted = false;
    bool _bannerUp = false;
    double _bannerUpSince = 0;
    std::function<void(float)> _onBannerDisplayed;
};

}  // namespace frelm
