/*
 * Starts the publisher's network for the mediations and settles what each adapter works with. The
 * shared Initialize goes through the SDK initializer, while the Max adapter sets a parameter and
 * the privacy and then calls the SDK itself. The AdMob adapter does its own work in the
 * constructor, from the settings asset and the remote sizes.
 */
#include "sdk/mediation/MediationAdapters.h"

#include "engine/storage/Json.h"
#include "sdk/hovra/HovraSdkInitializer.h"
#include "sdk/mediation/HouseAds.h"
#include "sdk/utilities/PlatformUtils.h"

namespace frelm::Zarquen::Ads::Mediation {
namespace {

AdMobSettings::AdUnitKeys ReadKeys(const JsonReader& keys) {
    return {.banner = keys["banner"].As<std::string>(),
            .interstitial = keys["interstitial"].As<std::string>(),
            .rewardedVideo = keys["rewardedVideo"].As<std::string>()};
}

// Zero and negative sizes take the default: 0 becomes 3, while 5 stays 5.
int BufferSize(int configured) {
    return configured > 0 ? configured : AdMobMediationAdapter::DefaultBufferSize;
}

}  // namespace

void IMediationAdapter::Initialize(AdConsent consent) {
    HovraSdkInitializer::SetupSdk(HovraSdkInitializationMode::WithMediation, consent.granted, consent.isCcpaApplicable);
}

std::optional<Creative> FakeMediationAdapter::Load(AdFormat) {
    const auto& ads = HouseAds::Get().all;
    // With three advertisements the calls give entries 0, 1, 2 and then 0 again. The list must not
    // be empty, or the remainder would divide by zero.
    return Creative{.network = "House", .id = ads[_served++ % ads.size()].id};
}

void MaxMediationAdapter::Initialize(AdConsent consent) {
    HovraSdk::SetSdkParameter("ads_enforcement", "false");
    HovraSdk::SetPrivacy(consent.granted, consent.isCcpaApplicable);
    HovraSdk::Initialize(HovraSdkInitializationMode::WithMediation, consent.granted, consent.isCcpaApplicable);
}

AdMobSettings AdMobSettings::Read(const JsonReader& asset) {
    return {.android = ReadKeys(asset["android"]),
            .ios = ReadKeys(asset["ios"]),
            .testDevices = asset["testDevices"].ListOf<std::string>()};
}

AdMobMediationAdapter::AdMobMediationAdapter(const AdMobSettings& settings, const AdMobConfig& config) {
    const AdMobSettings::AdUnitKeys& keys = PlatformUtils::IsAndroid ? settings.android : settings.ios;
    // The banner keeps UnitAdapter's buffer size of 1, as AdMobConfig has none for it.
    banner = {.adUnit = keys.banner};
    interstitial = {.adUnit = keys.interstitial, .bufferSize = BufferSize(config.interstitialBufferSize)};
    rewardedVideo = {.adUnit = keys.rewardedVideo, .bufferSize = BufferSize(config.rewardedVideoBufferSize)};
    requestConfiguration = {.testDevices = settings.testDevices};
}

}  // namespace frelm::Zarquen::Ads::Mediation
