/*
 * Hands the game's calls on to the SDK's services and keeps no state of its own: advertisements go
 * to AdsManager, purchases to IAPMediator, configuration to PellomirManager, consent to
 * PrivacyCore. A game's start and finish take two paths, first to AnalyticsManager, which counts
 * and times the game, then as a named event to AnalyticsReporter. Start comes first, and each
 * OnGameFinished belongs to an earlier OnGameStarted, whose watch it stops. What is added here is
 * small: fallback values, the common shape of the events, and the first call of a new subscriber.
 */
#include "sdk/Tamblor.h"

#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/debugger/DebugMenu.h"
#include "sdk/services/AdsManager.h"
#include "sdk/services/AnalyticsReporter.h"
#include "sdk/services/IAPMediator.h"
#include "sdk/services/PellomirManager.h"
#include "sdk/services/PrivacyCore.h"
#include "sdk/services/PurchaseFile.h"
#include "sdk/services/TamblorBehaviour.h"

namespace frelm::Tamblor {
namespace {

// Takes `details` by value, so the two keys go into this call's own object. They are written last
// and replace entries of the same name. For level "1" the event holds "level", "properties" and
// "context" side by side.
void Report(const std::string& name, Json details, const Json& properties, const Json& context) {
    details["properties"] = properties;
    details["context"] = context;
    AnalyticsReporter::Instance().Report(name, details);
}

}  // namespace

void Start(const std::string& configPath) {
    TamblorBehaviour::Instance().Start(configPath);
}

void SubscribeOnInitFinishedEvent(const Tracked& owner,
                                  std::function<void(const TamblorInitCallbackResult&)> callback) {
    TamblorBehaviour::Instance().Subscribe(owner, std::move(callback));
}

void UnSubscribeOnInitFinishedEvent(const Tracked& owner) {
    TamblorBehaviour::Instance().Unsubscribe(owner);
}

std::string GetPlayerCohortName() {
    const std::string name = PellomirManager::Instance().GetMainAbTestCohortName();
    return name.empty() ? "Default" : name;
}

const Json* FindItem(std::string_view typeName) {
    return PellomirManager::Instance().FindItem(typeName);
}

// The game is counted and its watch started before the pacing and the report run, so both would
// already find the new game in AnalyticsStorageHelper's count.
void OnGameStarted(const std::string& levelNumber, const Json& eventProperties, const Json& eventContextProperties) {
    AnalyticsManager::TrackGameStarted();
    AdsManager::Instance().pacing.OnGameStarted();
    Report("game_started", Json::Object{{"level", levelNumber}}, eventProperties, eventContextProperties);
}

// The length of the game is not among these details; it travels in the GameFinishedInfo that
// TrackGameFinished raises, before this event is reported.
void OnGameFinished(bool levelComplete, float score, const Json& eventProperties, const Json& eventContextProperties) {
    AnalyticsManager::TrackGameFinished(levelComplete, score);
    Report("game_finished", Json::Object{{"status", levelComplete}, {"score", score}}, eventProperties,
           eventContextProperties);
}

void TrackCustomEvent(const std::string& eventName, const Json& eventProperties, const std::string& type,
                      const std::vector<AnalyticsProvider>& analyticsProviders, const Json& eventContextProperties) {
    Json details;
    if (!type.empty()) details["type"] = type;
    // An empty list never touches the "providers" key, so the event then has none, just as an
    // empty type leaves out "type". Otherwise the names keep the order of the list, duplicates
    // included. Whatever is not GameAnalytics is written as "ZarquenAnalytics", so a third
    // provider needs a case of its own here.
    for (const AnalyticsProvider provider : analyticsProviders) {
        details["providers"].Append(provider == AnalyticsProvider::GameAnalytics ? "GameAnalytics"
                                                                                 : "ZarquenAnalytics");
    }
    Report(eventName, details, eventProperties, eventContextProperties);
}

void RegisterPurchaseDelegate(IPurchaseDelegateWithInfo& delegate) {
    IAPMediator::Instance().AddDelegate(delegate);
}

void UnregisterPurchaseDelegate(IPurchaseDelegateWithInfo& delegate) {
    IAPMediator::Instance().RemoveDelegate(delegate);
}

void Purchase(const std::string& productId, PurchaseValidator customPurchaseValidator,
              const Json& eventContextProperties) {
    IAPMediator::Instance().Buy(productId, std::move(customPurchaseValidator), eventContextProperties);
}

void RestorePurchases(const ResultCallback& successCallback) {
    IAPMediator::Instance().Restore();
    // True says only that the restore was asked for; it does not wait for, or tell, what came
    // back.
    if (successCallback) successCallback(true);
}

std::optional<ProductInfo> GetProduct(const std::string& productId) {
    return IAPMediator::Instance().store->Find(productId);
}

bool IsPurchasingAvailable() {
    return IAPMediator::Instance().IsInitialized();
}

void EnablePremium() {
    // Recorded before the refresh, so that a refresh which asks IsPremium already gets the new
    // answer.
    PurchaseFile::Instance().EnablePremium();
    AdsManager::Instance().Refresh();
}

bool IsPremium() {
    return PurchaseFile::Instance().IsPremium();
}

void ShowBanner(std::function<void(float)> onBannerDisplayed) {
    AdsManager::Instance().ShowBanner(std::move(onBannerDisplayed));
}

void HideBanner() {
    AdsManager::Instance().HideBanner();
}

void ShowInterstitial(ResultCallback onComplete, bool ignoreConditions, const std::string& interstitialType) {
    AdsManager::Instance().ShowInterstitial(std::move(onComplete), ignoreConditions, interstitialType);
}

bool IsInterstitialAvailable(bool showLogs) {
    return AdsManager::Instance().IsAvailable(AdFormat::Interstitial, showLogs);
}

bool InterstitialCanBeShown() {
    return AdsManager::Instance().InterstitialCanBeShown();
}

void SetInterstitialAdsDisplayConditions(int delayInSecondsBeforeFirstInterstitialAd,
                                         int delayInSecondsBetweenInterstitialAds, int maxGamesBetweenInterstitialAds,
                                         int delayInSecondsBetweenRewardedVideoAndInterstitial,
                                         int delayInSecondsBeforeSessionFirstInterstitial,
                                         float delayInSecondsBetweenAppOpenAdAndInterstitial,
                                         int cumulativeDelayInSecondsBeforeFirstInterstitialAd) {
    // Replaces all seven conditions at once, so nothing survives from an earlier call. The fields
    // are named because their order differs from that of the parameters: the session delay is the
    // fifth parameter but the second field. TamblorBridge's call with 30, 60 and 3 gives
    // beforeFirst 30, between 60, games 3, and -1 in the other four.
    AdsManager::Instance().pacing.conditions = {
        .beforeFirst = delayInSecondsBeforeFirstInterstitialAd,
        .beforeSessionFirst = delayInSecondsBeforeSessionFirstInterstitial,
        .between = delayInSecondsBetweenInterstitialAds,
        .games = maxGamesBetweenInterstitialAds,
        .afterRewardedVideo = delayInSecondsBetweenRewardedVideoAndInterstitial,
        .afterAppOpenAd = delayInSecondsBetweenAppOpenAdAndInterstitial,
        .cumulativeBeforeFirst = cumulativeDelayInSecondsBeforeFirstInterstitialAd};
}

void ShowRewardedVideo(ResultCallback onComplete, const std::string& rewardedType) {
    AdsManager::Instance().ShowRewardedVideo(std::move(onComplete), rewardedType);
}

bool IsRewardedVideoAvailable(bool showLogs) {
    return AdsManager::Instance().IsAvailable(AdFormat::RewardedVideo, showLogs);
}

void SubscribeOnRewardedVideoLoaded(const Tracked& owner, const ResultCallback& onRewardedVideoLoadComplete,
                                    bool showLogs) {
    if (!onRewardedVideoLoadComplete) return;
    // Joined before the first call below, so that a callback which unsubscribes its owner as soon
    // as it hears true really ends the subscription. The other way round, it would be joined after
    // it had asked to leave.
    AdsManager::Instance().RewardedVideoAvailabilityChanged.Subscribe(owner, onRewardedVideoLoadComplete);
    onRewardedVideoLoadComplete(IsRewardedVideoAvailable(showLogs));
}

void UnSubscribeOnRewardedVideoLoaded(const Tracked& owner) {
    AdsManager::Instance().RewardedVideoAvailabilityChanged.Unsubscribe(owner);
}

void OnRewardedVideoButtonShown(const std::string& rewardedType) {
    // Does not go through Report, so this event carries neither properties nor context.
    AnalyticsReporter::Instance().Report("rewarded_button_shown", Json::Object{{"placement", rewardedType}});
}

void ShowGDPRSettings(std::function<void()> onSettingsClosed) {
    PrivacyCore::Instance().OpenPrivacySettings(std::move(onSettingsClosed));
}

void ShowDebugMenu() {
    Zarquen::Kelpra::Debugger::OpenDebugMenu();
}

}  // namespace frelm::Tamblor
