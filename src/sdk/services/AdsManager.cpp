/*
 * Decides when advertisements are loaded and shown, while AdSupply gets them and the player puts
 * them on screen. Once Initialize has run, Refresh is called on a phase of the run: it refills
 * what is missing, keeps the banner turning and reports changes in whether a rewarded video is
 * available. A full-screen showing sets _showing until its close callback clears it, and meanwhile
 * nothing counts as available and nothing is refilled.
 */
#include "sdk/services/AdsManager.h"

#include "engine/platform/Device.h"
#include "engine/scene/Run.h"
#include "sdk/Tamblor.h"
#include "sdk/services/AnalyticsReporter.h"
#include "sdk/services/HouseAdPlayer.h"
#include "sdk/utilities/ZarquenLog.h"

namespace frelm {
namespace {

constexpr double RetrySeconds = 30;
constexpr double BannerSeconds = 45;

bool IsBarredByPremium(AdFormat format) {
    // Rewarded videos stay open to premium players, so they are still loaded for them.
    return format != AdFormat::RewardedVideo && Tamblor::IsPremium();
}

}  // namespace

AdsManager::AdsManager() : player(std::make_unique<HouseAdPlayer>()) {}

AdsManager& AdsManager::Instance() {
    return Run::State<AdsManager>();
}

void AdsManager::Initialize(AdConsent consent) {
    const auto config = Tamblor::GetItemOrDefault<MediationConfig>();
    // Has to precede the first Refresh, as Refill does nothing without an adapter.
    _supply.Start(&config, consent);
    Run::On(Run::Phase::MainThreadCalls).Subscribe([this] { Refresh(); });
    Run::Paused().Subscribe([this](bool) { pacing.StorePlayTime(); });
    Run::Quitting().Subscribe([this] { pacing.StorePlayTime(); });
    Refresh();
}

const char* AdsManager::Obstacle(AdFormat format) const {
    // The first check that holds gives the reason; null means that nothing stands in the way.
    if (IsBarredByPremium(format)) return "the player is premium";
    if (!Device::IsOnline()) return "the device is offline";
    if (_showing) return "another is being shown";
    return _supply.IsLoaded(format) ? nullptr : "none is loaded";
}

bool AdsManager::IsAvailable(AdFormat format, bool showLogs) const {
    const char* obstacle = Obstacle(format);
    if (obstacle && showLogs)
        ZarquenLog::LogDebug(ZarquenLog::Module::Ads, "AdsManager", fmt::format("No advertisement: {}", obstacle));
    return !obstacle;
}

void AdsManager::ShowInterstitial(Callback onComplete, bool ignoreConditions, const std::string& tag) {
    // Ignoring the conditions still leaves the checks of Obstacle in force, so one must be loaded
    // even then.
    if (ignoreConditions ? IsAvailable(AdFormat::Interstitial) : InterstitialCanBeShown()) {
        return ShowFullScreen(AdFormat::Interstitial, std::move(onComplete), tag);
    }
    if (onComplete) onComplete(false);
}

void AdsManager::ShowRewardedVideo(Callback onComplete, const std::string& tag) {
    if (IsAvailable(AdFormat::RewardedVideo))
        return ShowFullScreen(AdFormat::RewardedVideo, std::move(onComplete), tag);
    if (onComplete) onComplete(false);
}

void AdsManager::ShowFullScreen(AdFormat format, Callback onComplete, const std::string& tag) {
    const bool isVideo = format == AdFormat::RewardedVideo;
    const auto closed = [this, format, isVideo, onComplete = std::move(onComplete)](bool watchedToTheEnd) {
        // Cleared before Refresh, which would otherwise refill nothing. The caller hears of the
        // close last, when the next one may already be loaded.
        _showing.reset();
        _supply.Close(format, isVideo && watchedToTheEnd);
        isVideo ? pacing.OnRewardedVideoClosed() : pacing.OnInterstitialClosed();
        Refresh();
        // An interstitial counts as complete however it ended, a rewarded video only when watched
        // to the end.
        if (onComplete) onComplete(!isVideo || watchedToTheEnd);
    };
    // Set before the player is called: if the player reported the close during that call, setting
    // it afterwards would leave it set for good.
    _showing.emplace();
    AnalyticsReporter::Instance().Report(isVideo ? "rewarded_video_shown" : "interstitial_shown",
                                         Json::Object{{"placement", tag}});
    player->ShowFullScreen(format, _supply.Show(format).creativeId,
                           {[this, format] { _supply.Click(format); }, closed});
}

void AdsManager::ShowBanner(std::function<void(float)> onDisplayed) {
    // The wish is kept, so when no banner can be shown yet, a later Refresh shows it and calls
    // onDisplayed then.
    _bannerWanted = true;
    _onBannerDisplayed = std::move(onDisplayed);
    RefreshBanner();
}

void AdsManager::HideBanner() {
    _bannerWanted = false;
    _onBannerDisplayed = nullptr;
    RefreshBanner();
}

void AdsManager::Refresh() {
    Refill();
    RefreshBanner();
    const bool available = IsAvailable(AdFormat::RewardedVideo);
    // The exchange stores the new state and yields the old one, so the event is raised only on a
    // change.
    if (std::exchange(_videoWasAvailable, available) != available) RewardedVideoAvailabilityChanged.Raise(available);
}

void AdsManager::Refill() {
    if (!_supply.Adapter() || _showing || Time::RealNow() < _nextRefill || !Device::IsOnline()) return;
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::RewardedVideo, AdFormat::Banner}) {
        // A format that fails does not stop the others, but it puts off the next round for all of
        // them: a failure at second 100 keeps Refill idle until 130.
        if (!IsBarredByPremium(format) && !_supply.Load(format)) _nextRefill = Time::RealNow() + RetrySeconds;
    }
}

void AdsManager::RefreshBanner() {
    const bool allowed = _bannerWanted && !IsBarredByPremium(AdFormat::Banner) && Device::IsOnline();
    // A banner up since second 100 is due for a change at 145, yet it stays beyond that until the
    // next one is available.
    const bool nextIsDue = !_bannerUp || Time::RealNow() - _bannerUpSince >= BannerSeconds;
    const bool showNext = allowed && nextIsDue && IsAvailable(AdFormat::Banner);
    // The old banner is closed before the next is shown, because AdSupply keeps one showing per
    // format and Show would overwrite it, losing the report of its close.
    if (_bannerUp && (!allowed || showNext)) {
        _bannerUp = false;
        player->HideBanner();
        _supply.Close(AdFormat::Banner, false);
    }
    if (showNext) {
        _bannerUp = true;
        _bannerUpSince = Time::RealNow();
        player->ShowBanner(_supply.Show(AdFormat::Banner).creativeId);
    }
    // The callback is emptied before it is called, so each one runs once. If a banner is already
    // up, ShowBanner gets its answer at once.
    if (_bannerUp && _onBannerDisplayed) std::exchange(_onBannerDisplayed, nullptr)(player->BannerHeight());
}

}  // namespace frelm
