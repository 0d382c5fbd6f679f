/*
 * Keeps the player's two consent answers in the preferences and passes on each change. The form
 * opens with the stored answers and hands new ones to SetConsent, which saves them before it
 * raises ConsentChanged, so a subscriber that reads StoredConsent gets the same values.
 */
#include "sdk/services/PrivacyCore.h"

#include "engine/platform/Device.h"
#include "engine/scene/Run.h"
#include "engine/storage/Preferences.h"
#include "sdk/services/PrivacyScreen.h"

namespace frelm {
namespace {

constexpr const char* AdsConsentKey = "Tamblor_AdsConsent";
constexpr const char* AnalyticsConsentKey = "Tamblor_AnalyticsConsent";

}  // namespace

PrivacyCore::PrivacyCore() : form(std::make_unique<PrivacyScreen>()) {}

PrivacyCore& PrivacyCore::Instance() {
    return Run::State<PrivacyCore>();
}

Consent PrivacyCore::StoredConsent() {
    // Only a stored 1 counts as consent; 0 or another number reads as refused.
    return {.ads = Preferences::GetInt(AdsConsentKey) == 1, .analytics = Preferences::GetInt(AnalyticsConsentKey) == 1};
}

bool PrivacyCore::IsCcpaApplicable() {
    return Device::Region() == "US";
}

void PrivacyCore::SetConsent(Consent consent) {
    Preferences::SetInt(AdsConsentKey, consent.ads ? 1 : 0);
    Preferences::SetInt(AnalyticsConsentKey, consent.analytics ? 1 : 0);
    Preferences::Save();
    ConsentChanged.Raise(consent);
}

void PrivacyCore::OpenPrivacySettings(std::function<void()> onClosed) {
    form->Open(
        StoredConsent(), [this](Consent consent) { SetConsent(consent); }, std::move(onClosed));
}

}  // namespace frelm
