/*
 * Stands in for the platform behind HovraSdk and keeps what reaches it in two lists: settings and
 * the start in `calls`, the JSON of signals in `signals`. Install puts it in place, and has to run
 * before the SDK is initialised for the start to be recorded. It never has an advertisement ready.
 */
#pragma once

#include <fmt/core.h>

#include "sdk/hovra/HovraSdk.h"
#include "sdk/hovra/HovraSdkBase.h"

namespace frelm {

// Takes the place of the native plugin, and notes what it is told.
class RecordingPlatform : public Zarquen::HOVRA::Internal::HovraSdkBase {
public:
    std::vector<std::string> calls;
    std::vector<std::string> signals;
    // Set it between Install and the initialisation, as it is read only when the SDK starts.
    bool failsToStart = false;

    // The SDK instance owns the new object and destroys the one before it, so a reference from an
    // earlier Install is no longer valid.
    static RecordingPlatform& Install() {
        HovraSdk::Instance().platformSdk = std::make_unique<RecordingPlatform>();
        return static_cast<RecordingPlatform&>(*HovraSdk::Instance().platformSdk);
    }

    bool IsInitialized() override { return _started; }
    void SetHasUserConsent(bool on) override { Note("consent", on); }
    void SetDoNotSell(bool on) override { Note("doNotSell", on); }
    void SetDebugModeEnabled(bool on) override { Note("debug", on); }
    void SetTestAdsEnabled(bool on) override { Note("test", on); }
    void SetSdkParameter(const std::string& key, const std::string& value) override { Note(key, value); }
    void SetPublisherSignal(const std::string&, const std::string&) override {}
    void SetPublisherSignals(const std::string& json) override { signals.push_back(json); }
    std::optional<std::string> LogSdkDebugInfo() override {
        return _started ? std::optional("all is well") : std::nullopt;
    }
    void LoadInterstitial() override {}
    bool IsInterstitialReady() override { return false; }
    void ShowInterstitial() override {}
    void LoadRewardedAd() override {}
    bool IsRewardedAdReady() override { return false; }
    void ShowRewardedAd() override {}

private:
    void InitializeSdk() override {
        calls.emplace_back("start");
        // The attempt is already in `calls` by now, but IsInitialized stays false.
        if (failsToStart) throw std::runtime_error("no network");
        _started = true;
    }

    // Writes a setting as name=value, with a bool as a word: "consent=true".
    void Note(const std::string& name, const auto& value) { calls.push_back(fmt::format("{}={}", name, value)); }

    bool _started = false;
};

}  // namespace frelm
