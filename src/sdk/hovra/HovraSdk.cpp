/*
 * Passes the publisher's settings on to the platform client, of which there is one for each run.
 * Initialize sets up the publisher signals, then sends consent and parameters, and starts the
 * platform last, so that these calls are made before the plugin is started.
 */
#include "sdk/hovra/HovraSdk.h"

#include "engine/scene/Run.h"
#include "sdk/hovra/HovraSdkAndroid.h"
#include "sdk/hovra/signals/HovraPublisherSignals.h"
#include "sdk/utilities/PlatformUtils.h"

namespace frelm::Zarquen::HOVRA {

HovraSdk::HovraSdk() : platformSdk(std::make_unique<Internal::HovraSdkAndroid>()) {}

HovraSdk& HovraSdk::Instance() {
    return Run::SharedState<HovraSdk>();
}

void HovraSdk::Initialize(HovraSdkInitializationMode mode, bool hasUserConsent, bool isCcpaApplicable,
                          const Parameters& extraParameters) {
    Internal::HovraPublisherSignals::Initialize(hasUserConsent, isCcpaApplicable);
    SetPrivacy(hasUserConsent, isCcpaApplicable);
    if (PlatformUtils::IsAndroid) SetSdkParameter("enable_self_attribution_tracking", "true");
    // Sent after the parameter above, so a caller's value for the same key follows it.
    for (const auto& [key, value] : extraParameters) SetSdkParameter(key, value);
    Platform().Initialize(mode);
}

void HovraSdk::SetHasUserConsent(bool hasUserConsent) {
    if (!hasUserConsent) Internal::HovraPublisherSignals::WithdrawConsent();
    Platform().SetHasUserConsent(hasUserConsent);
}

void HovraSdk::SetPrivacy(bool hasUserConsent, bool isCcpaApplicable) {
    SetHasUserConsent(hasUserConsent);
    // Sent in both cases, so consent given later replaces an earlier true. With CCPA, no consent
    // gives true and consent gives false; without CCPA it is false.
    SetDoNotSell(isCcpaApplicable && !hasUserConsent);
}

std::optional<std::string> HovraSdk::LogSdkDebugInfo() {
    return Internal::HovraPublisherSignals::GetLastCollectedSignals();
}

}  // namespace frelm::Zarquen::HOVRA
