/*
 * Declares the adapters that the instantiators create and that AdSupply holds through
 * IMediationAdapter. Only the house adapter yields creatives; the other two return nothing from
 * Load, which AdSupply passes on as not loaded. AdMobSettings is the asset that the AdMob adapter
 * is built from, together with the remote AdMobConfig.
 */
#pragma once

#include <map>
#include <vector>

#include "sdk/mediation/IMediationAdapter.h"
#include "sdk/mediation/MediationConfig.h"

namespace frelm {
class JsonReader;
}  // namespace frelm

namespace frelm::Zarquen::Ads::Mediation {

// Serves the game's own house advertisements in turn, which earn nothing.
class FakeMediationAdapter final : public IMediationAdapter {
public:
    MediationType Type() const override { return MediationType::Fake; }
    std::optional<Creative> Load(AdFormat format) override;

private:
    // Grows with every Load whatever the format, so all formats share one rotation.
    std::size_t _served = 0;
};

// The outside networks' libraries are no part of the game, so their adapters never have anything to show.

class MaxMediationAdapter final : public IMediationAdapter {
public:
    MediationType Type() const override { return MediationType::MaxAds; }
    void Initialize(AdConsent consent) override;
    std::optional<Creative> Load(AdFormat) override { return std::nullopt; }

    std::map<std::string, bool> receivedRewards;  // by advertisement unit
};

struct AdMobSettings {
    // AdsMediationSettings puts its path before this name, which gives TKSettings/AdMobSettings.
    static constexpr const char* ASSET_NAME = "AdMobSettings";

    struct AdUnitKeys {
        std::string banner;
        std::string interstitial;
        std::string rewardedVideo;
    };

    // Both platforms' keys are read, and the adapter's constructor picks one set.
    AdUnitKeys android;
    AdUnitKeys ios;
    std::vector<std::string> testDevices;

    static AdMobSettings Read(const JsonReader& asset);
};

class AdMobMediationAdapter final : public IMediationAdapter {
public:
    static constexpr int DefaultBufferSize = 3;

    struct UnitAdapter {
        std::string adUnit;
        int bufferSize = 1;
    };

    struct RequestConfiguration {
        std::vector<std::string> testDevices;
    };

    // Copies what it needs from both arguments, so neither has to outlive the call.
    AdMobMediationAdapter(const AdMobSettings& settings, const AdMobConfig& config);

    MediationType Type() const override { return MediationType::AdMob; }
    std::optional<Creative> Load(AdFormat) override { return std::nullopt; }

    UnitAdapter banner;
    UnitAdapter interstitial;
    UnitAdapter rewardedVideo;
    RequestConfiguration requestConfiguration;
};

}  // namespace frelm::Zarquen::Ads::Mediation
