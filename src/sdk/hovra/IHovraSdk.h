#pragma once

#include <optional>
#include <string>

namespace frelm::Zarquen::HOVRA {

enum class HovraSdkInitializationMode {
    WithMediation,  // the mediation drives the network, and no events come from it
    Standalone,
};

// One platform's way to the native plugin. An operation throws when the plugin does.
class IHovraSdk {
public:
    virtual ~IHovraSdk() = default;

    virtual void Initialize(HovraSdkInitializationMode initializationMode) = 0;
    virtual bool IsInitialized() = 0;
    virtual void SetHasUserConsent(bool hasUserConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetDebugModeEnabled(bool enabled) = 0;
    virtual void SetSdkParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetPublisherSignal(const std::string& key, const std::string& value) = 0;
    virtual void SetPublisherSignals(const std::string& json) = 0;
    virtual void SetTestAdsEnabled(bool enabled) = 0;
    virtual std::optional<std::string> LogSdkDebugInfo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void ShowRewardedAd() = 0;
};

}  // namespace frelm::Zarquen::HOVRA
