#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "sdk/Purchases.h"
#include "sdk/RemoteRecord.h"

namespace frelm {

struct TamblorInitCallbackResult {
    bool AdsConsentGranted = false;
    bool AnalyticsConsentGranted = false;
    bool IsEmbargoCountry = false;
    bool IsAnalyticsEnforcementEnabled = false;
    std::string CountryCode;
};

enum class AnalyticsProvider { GameAnalytics, ZarquenAnalytics };

// The publisher's SDK: the game's one way to advertisements, analytics, purchases, remote configuration and privacy.
// Every call and callback is on the main thread. A subscription ends with its owner, and any callback may be empty.
namespace Tamblor {

using ResultCallback = std::function<void(bool)>;

// Once a run, with the preferences open. Reads the remote configuration from that file, or with an empty path from the
// user's own, if there is one. Initialisation finishes as the second frame begins.
void Start(const std::string& configPath = {});

// The callback runs once: when initialisation finishes, or inside this call when it has.
void SubscribeOnInitFinishedEvent(const Tracked& owner, std::function<void(const TamblorInitCallbackResult&)> callback);
void UnSubscribeOnInitFinishedEvent(const Tracked& owner);

// "Default" when the configuration names none.
std::string GetPlayerCohortName();
// The first item of that type, or null.
const Json* FindItem(std::string_view typeName);

template <class Record>
Record GetItemOrDefault() {
    Record record;
    if (const Json* item = FindItem(Record::TypeName)) record.Read(RemoteItem(Record::TypeName, *item));
    return record;
}

// Properties are JSON objects.
void OnGameStarted(const std::string& levelNumber, const Json& eventProperties = {},
                   const Json& eventContextProperties = {});
void OnGameFinished(bool levelComplete, float score, const Json& eventProperties = {},
                    const Json& eventContextProperties = {});
void TrackCustomEvent(const std::string& eventName, const Json& eventProperties = {}, const std::string& type = {},
                      const std::vector<AnalyticsProvider>& analyticsProviders = {},
                      const Json& eventContextProperties = {});

void RegisterPurchaseDelegate(IPurchaseDelegateWithInfo& delegate);
void UnregisterPurchaseDelegate(IPurchaseDelegateWithInfo& delegate);
// The outcome of both goes to the registered delegates. Without a validator, every completed purchase counts.
void Purchase(const std::string& productId, PurchaseValidator customPurchaseValidator = {},
              const Json& eventContextProperties = {});
void RestorePurchases(const ResultCallback& successCallback = {});
std::optional<ProductInfo> GetProduct(const std::string& productId);
bool IsPurchasingAvailable();

// A premium player gets no banner and no interstitial, whatever is asked for.
void EnablePremium();
bool IsPremium();

void ShowBanner(std::function<void(float height)> onBannerDisplayed = {});
void HideBanner();

// Game time stands still under an advertisement. `onComplete` runs exactly once: when it closes, or at once with false.
void ShowInterstitial(ResultCallback onComplete, bool ignoreConditions, const std::string& interstitialType);
// Loaded, whatever the pacing.
bool IsInterstitialAvailable(bool showLogs = false);
bool InterstitialCanBeShown();
// A negative value stands for the SDK's default.
void SetInterstitialAdsDisplayConditions(int delayInSecondsBeforeFirstInterstitialAd,
                                         int delayInSecondsBetweenInterstitialAds, int maxGamesBetweenInterstitialAds,
                                         int delayInSecondsBetweenRewardedVideoAndInterstitial,
                                         int delayInSecondsBeforeSessionFirstInterstitial,
                                         float delayInSecondsBetweenAppOpenAdAndInterstitial,
                                         int cumulativeDelayInSecondsBeforeFirstInterstitialAd);

// `onComplete` gets true only when the reward was earned.
void ShowRewardedVideo(ResultCallback onComplete, const std::string& rewardedType);
bool IsRewardedVideoAvailable(bool showLogs = false);
// The callback gets the availability inside this call, and at every change.
void SubscribeOnRewardedVideoLoaded(const Tracked& owner, const ResultCallback& onRewardedVideoLoadComplete,
                                    bool showLogs = false);
void UnSubscribeOnRewardedVideoLoaded(const Tracked& owner);
void OnRewardedVideoButtonShown(const std::string& rewardedType);

void ShowGDPRSettings(std::function<void()> onSettingsClosed = {});
void ShowDebugMenu();

}  // namespace Tamblor
}  // namespace frelm
