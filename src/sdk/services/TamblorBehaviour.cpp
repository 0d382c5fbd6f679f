/*
 * Starts the SDK in two stages. Start applies the settings, restores premium, reads the
 * configuration and tracks the launch, then posts Finish, which brings up ads and purchases with
 * the stored consent. The result is kept from then on, so an earlier subscriber waits for the
 * event and a later one is answered at once.
 */
#include "sdk/services/TamblorBehaviour.h"

#include "engine/platform/Device.h"
#include "engine/scene/Run.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/services/AdsManager.h"
#include "sdk/services/AnalyticsReporter.h"
#include "sdk/services/IAPMediator.h"
#include "sdk/services/PellomirManager.h"
#include "sdk/services/PrivacyCore.h"
#include "sdk/services/PurchaseFile.h"
#include "sdk/utilities/ZarquenLog.h"
#include "sdk/utilities/ZarquenSettings.h"

namespace frelm {
namespace {

AdConsent ForAds(Consent consent) {
    return {.granted = consent.ads, .isCcpaApplicable = PrivacyCore::IsCcpaApplicable()};
}

}  // namespace

TamblorBehaviour& TamblorBehaviour::Instance() {
    return Run::State<TamblorBehaviour>();
}

void TamblorBehaviour::Start(const std::string& configPath) {
    if (const ZarquenSettings* settings = ZarquenSettings::Get()) {
        ZarquenLog::SetVerbose(settings->VerboseLog);
        // A run may have ended between recording the purchase and granting it.
        if (PurchaseFile::Instance().Owns(settings->NoAdsBundleId)) PurchaseFile::Instance().EnablePremium();
    }
    PellomirManager::Instance().Initialize(std::make_unique<ConfigurationFile>(configPath));
    AnalyticsManager::TrackLaunch();

    // Late enough for the boot scene to subscribe first, and too early for anyone to have begun a match.
    Run::Post([this] { Run::Post([this] { Finish(); }); });
}

void TamblorBehaviour::Finish() {
    // Read once, so that the ads and the result given to the game agree.
    const Consent consent = PrivacyCore::StoredConsent();
    AdsManager::Instance().Initialize(ForAds(consent));
    PrivacyCore::Instance().ConsentChanged.Subscribe(
        [](Consent changed) { AdsManager::Instance().Supply().SetConsent(ForAds(changed)); });
    IAPMediator::Instance().Initialize();
    AnalyticsReporter::Instance().Report("launch", Json::Object{{"cohort", Tamblor::GetPlayerCohortName()}});

    // Set before the event is raised: a callback that subscribes another one gets it answered at
    // once, instead of adding it to an event that is about to be cleared.
    _result = {.AdsConsentGranted = consent.ads,
               .AnalyticsConsentGranted = consent.analytics,
               .CountryCode = Device::Region()};
    _initFinished.Raise(*_result);
    _initFinished.Clear();
}

void TamblorBehaviour::Subscribe(const Tracked& owner, InitFinished::Callback callback) {
    if (!callback) return;
    // The owner is not needed here, as the callback has finished before this returns.
    if (_result) return callback(*_result);
    _initFinished.Subscribe(owner, std::move(callback));
}

}  // namespace frelm
