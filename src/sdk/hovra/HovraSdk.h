#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "sdk/hovra/HovraVersion.h"
#include "sdk/hovra/IHovraSdk.h"

namespace frelm::Zarquen::HOVRA {

// The client of the publisher's own advertising network. Without the native plugin every operation does nothing, and
// the queries answer false or no text. For the main thread, but for SetPublisherSignals.
class HovraSdk {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    HovraSdk();

    static HovraSdk& Instance();
    static std::string PluginVersion() { return HovraVersion::Plugin; }

    // A second call passes on the consent and the parameters again, and starts nothing.
    static void Initialize(HovraSdkInitializationMode mode, bool hasUserConsent, bool isCcpaApplicable,
                           const Parameters& extraParameters = {});
    static bool IsSdkInitialized() { return Platform().IsInitialized(); }

    // Withdrawing it also ends the publisher signals for this run.
    static void SetHasUserConsent(bool hasUserConsent);
    static void SetDoNotSell(bool doNotSell) { Platform().SetDoNotSell(doNotSell); }
    // Both of the above: the data may not be sold where CCPA applies and there is no consent.
    static void SetPrivacy(bool hasUserConsent, bool isCcpaApplicable);

    static void SetSdkParameter(const std::string& key, const std::string& value) {
        Platform().SetSdkParameter(key, value);
    }
    static void SetPublisherSignal(const std::string& key, const std::string& value) {
        Platform().SetPublisherSignal(key, value);
    }
    static void SetPublisherSignals(const std::string& json) { Platform().SetPublisherSignals(json); }
    static void SetExtraParameter(const std::string& key, const std::string& value) { SetSdkParameter(key, value); }
    static void SetExtraParameters(const std::string& json) { SetPublisherSignals(json); }
    static void SetTestAdsEnabled(bool enabled) { Platform().SetTestAdsEnabled(enabled); }
    static void SetDebugModeEnabled(bool enabled) { Platform().SetDebugModeEnabled(enabled); }

    static void LoadInterstitial() { Platform().LoadInterstitial(); }
    static bool IsInterstitialReady() { return Platform().IsInterstitialReady(); }
    static void ShowInterstitial() { Platform().ShowInterstitial(); }
    static void LoadRewardedAd() { Platform().LoadRewardedAd(); }
    static bool IsRewardedAdReady() { return Platform().IsRewardedAdReady(); }
    static void ShowRewardedAd() { Platform().ShowRewardedAd(); }

    // The native plugin's account of its state.
    static std::optional<std::string> LogSdkStateSnapshot() { return Platform().LogSdkDebugInfo(); }
    // The publisher signals that were sent last.
    static std::optional<std::string> LogSdkDebugInfo();

    std::unique_ptr<IHovraSdk> platformSdk;

private:
    static IHovraSdk& Platform() { return *Instance().platformSdk; }
};

}  // namespace frelm::Zarquen::HOVRA

namespace frelm {
using Zarquen::HOVRA::HovraSdk;
using Zarquen::HOVRA::HovraSdkInitializationMode;
}  // namespace frelm
