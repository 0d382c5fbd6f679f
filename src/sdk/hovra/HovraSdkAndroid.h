#pragma once

#include "engine/platform/Java.h"
#include "sdk/hovra/HovraSdkBase.h"

namespace frelm::Zarquen::HOVRA::Internal {

// Reaches the plugin's Java class. The game starts Java for it only when its archive lies among the assets, as
// plugins/hovra.jar. One that is there but is no plain file is left alone, as the plugin's log says. Without Java,
// nothing happens and nothing is logged.
class HovraSdkAndroid final : public HovraSdkBase {
public:
    static constexpr const char* HOVRA_PLUGIN_PACKAGE = "io.zarquen.hovra";

    explicit HovraSdkAndroid(const std::string& package = HOVRA_PLUGIN_PACKAGE);

    bool IsInitialized() override { return Ask("isInitialized"); }
    void SetHasUserConsent(bool hasUserConsent) override { Call("setHasUserConsent", {hasUserConsent}); }
    void SetDoNotSell(bool doNotSell) override { Call("setDoNotSell", {doNotSell}); }
    void SetDebugModeEnabled(bool enabled) override;
    void SetSdkParameter(const std::string& key, const std::string& value) override {
        Call("setSdkParameter", {key, value});
    }
    void SetPublisherSignal(const std::string& key, const std::string& value) override {
        Call("setPublisherSignal", {key, value});
    }
    void SetPublisherSignals(const std::string& json) override { Call("setPublisherSignals", {json}); }
    void SetTestAdsEnabled(bool enabled) override { Call("setTestMode", {enabled}); }
    std::optional<std::string> LogSdkDebugInfo() override;
    void LoadInterstitial() override { Call("loadInterstitial"); }
    bool IsInterstitialReady() override { return Ask("isInterstitialReady"); }
    void ShowInterstitial() override { Call("showInterstitial"); }
    void LoadRewardedAd() override { Call("loadRewardedAd"); }
    bool IsRewardedAdReady() override { return Ask("isRewardedAdReady"); }
    void ShowRewardedAd() override { Call("showRewardedAd"); }

private:
    void InitializeSdk() override;
    void Call(const char* method, Java::Class::Arguments arguments = {}) const;
    bool Ask(const char* method) const;

    std::optional<Java::Class> PluginClass;
    std::optional<Java::Proxy> CallbackProxy;
};

}  // namespace frelm::Zarquen::HOVRA::Internal
