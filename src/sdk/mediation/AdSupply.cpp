/*
 * Takes each advertisement along one path: Load asks the adapter and files the answer under its
 * format, Show moves it from the loaded map to the showing map, and Close takes it out and reports
 * how long it was up. The events raised on the way carry the same AdInfo, so its impression id
 * ties them together. Start has to come first, because without an adapter Load finds nothing and
 * SetConsent does nothing.
 */
#include "sdk/mediation/AdSupply.h"

#include <cmath>
#include <ratio>

#include "engine/scene/Time.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/AnalyticsStorageHelper.h"
#include "sdk/analytics/UniqueId.h"
#include "sdk/hovra/HovraLogger.h"
#include "sdk/hovra/HovraSdk.h"
#include "sdk/mediation/MediationSettings.h"

namespace frelm {

using AnalyticsManager::EventsOf;

void AdSupply::Start(const MediationConfig* config, AdConsent consent) {
    const MediationSettings* settings = MediationSettings::Instance();
    if (!settings) return;
    _adapter = settings->CreateMediationAdapter(config);
    HovraLogger::Guard("The plugin did not start: ", [&] { _adapter->Initialize(consent); });
}

void AdSupply::SetConsent(AdConsent consent) {
    if (!_adapter) return;
    HovraLogger::Guard("The plugin did not take the consent: ",
                       [&] { HovraSdk::SetPrivacy(consent.granted, consent.isCcpaApplicable); });
}

bool AdSupply::Load(AdFormat format) {
    if (!_adapter || IsLoaded(format)) return IsLoaded(format);
    // The id is made before the adapter is asked, so a request that finds nothing is still
    // reported under an id of its own.
    AdInfo ad{.impressionId = NewUniqueId()};
    EventsOf(format).loadRequest.Raise(ad);

    const auto creative = _adapter->Load(format);
    if (!creative) return false;
    ad.network = creative->network;
    ad.creativeId = ad.reviewCreativeId = creative->id;
    ad.cpm = creative->cpm;
    _loaded[format] = ad;
    EventsOf(format).loaded.Raise(ad);
    return true;
}

AdInfo AdSupply::Show(AdFormat format) {
    // Throws std::out_of_range when none is loaded, before either map has changed.
    AdInfo ad = _loaded.at(format);
    _loaded.erase(format);
    _showing[format] = {ad, Time::RealNow()};

    AnalyticsStorageHelper::Instance().CountShow(format);
    EventsOf(format).shown.Raise(ad);
    EventsOf(format).adReview.Raise(ad);
    AnalyticsManager::OnImpressionTrackedEvent().Raise({.format = format, .revenue = ad.cpm});
    return ad;
}

void AdSupply::Click(AdFormat format) {
    if (_showing.contains(format)) EventsOf(format).clicked.Raise(_showing[format].ad);
}

void AdSupply::Close(AdFormat format, bool rewardGranted) {
    // Extracting ends the showing before the event is raised, so a second Close finds nothing and
    // reports nothing.
    const auto closed = _showing.extract(format);
    if (!closed) return;
    auto& [ad, since] = closed.mapped();
    // Seconds become whole milliseconds: 1.2346 gives 1234.6, rounded to 1235.
    ad.durationMilliseconds = static_cast<int>(std::lround((Time::RealNow() - since) * std::milli::den));
    ad.rewardGranted = rewardGranted;
    EventsOf(format).closed.Raise(ad);
}

}  // namespace frelm
