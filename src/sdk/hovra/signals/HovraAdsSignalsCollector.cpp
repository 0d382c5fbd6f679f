/*
 * Turns advertisement events into state per format and into one record per advertisement, and
 * writes both out as signals. A record is made when an advertisement loads and completed, under
 * the same id, when it closes; what happens in between is kept in the format's Placement until
 * then. AddToLists puts each record into this session's list and the list of the first
 * advertisements, and stores them. The session's list becomes the previous one in the next run,
 * because the constructor reads it before any event can overwrite it.
 */
#include "sdk/hovra/signals/HovraAdsSignalsCollector.h"

#include "engine/storage/Preferences.h"
#include "sdk/Tamblor.h"
#include "sdk/analytics/AnalyticsStorageHelper.h"
#include "sdk/services/IAPMediator.h"
#include "sdk/utilities/Extensions.h"

namespace frelm::Zarquen::HOVRA::Internal {
namespace {

using BoolExtensions::ToInt;
using DictionaryExtension::AddIfNotNull;
using HovraSignalsConstants::SESSION_CAPACITY;

constexpr const char* FirstAdsKey = "first_ad_sessions_key";
// Holds the last run's list until the first record of this run replaces it.
constexpr const char* SessionAdsKey = "prev_ad_session_key";
constexpr const char* TotalRevenueKey = "total_ads_revenue_key";

Json SignalOf(const ProductInfo& product) {
    constexpr const char* TypeNames[] = {"Consumable", "NonConsumable", "Subscription"};
    // The name is picked by the number of the enum value, so the order here must follow that of
    // the product types, and a new type needs a name.
    Json signal = Json::Object{{"id", product.id}, {"type", TypeNames[static_cast<int>(product.type)]}};
    AddIfNotNull(signal, "price", product.price);
    AddIfNotNull(signal, "currency", product.currency);
    return signal;
}

}  // namespace

HovraAdsSignalsCollector::HovraAdsSignalsCollector()
    : _firstSessionAdsList(LoadRecord<HovraAdList>(FirstAdsKey)),
      _prevSessionAdsList(LoadRecord<HovraAdList>(SessionAdsKey)),
      _totalRevenue(LoadRecord<HovraAdsAmount>(TotalRevenueKey)) {
    for (Placement* placement : {&_fs, &_rv}) placement->clickCount = Preferences::GetInt(placement->clickCountKey);
}

void HovraAdsSignalsCollector::OnImpressionTracked(const ImpressionInfo& impression) {
    // Banners are kept out because PlacementOf would count them as rewarded videos. An impression
    // without revenue leaves the former value in place.
    if (impression.revenue && impression.format != AdFormat::Banner)
        PlacementOf(impression.format).lastCpm = *impression.revenue;
}

void HovraAdsSignalsCollector::OnLoadRequest(AdFormat format, const AdInfo& ad) {
    ++LoadRequestCount;
    // The format keeps its own id, while CurrentAdId follows the latest request of either format.
    CurrentAdId = PlacementOf(format).impressionId = ad.impressionId;
}

void HovraAdsSignalsCollector::OnLoaded(AdFormat format, const AdInfo& ad) {
    HovraAdData record = RecordOf(format, ad);
    record.Cpm = ad.cpm;
    ++PlacementOf(format).loadIndex;
    AddToLists(record);
}

void HovraAdsSignalsCollector::OnShown(AdFormat format, const AdInfo&) {
    // What the last showing left is cleared here, so that OnClosed reports only the click and the
    // review of this one.
    Placement& placement = PlacementOf(format);
    placement.isClicked = false;
    placement.reviewCreativeId.clear();
    if (format == AdFormat::RewardedVideo) _isRvSkipped = false;
}

void HovraAdsSignalsCollector::OnClicked(AdFormat format, const AdInfo&) {
    Placement& placement = PlacementOf(format);
    placement.isClicked = true;
    // The new count is written to Preferences in OnClosed.
    ++placement.clickCount;
}

void HovraAdsSignalsCollector::OnAdReview(AdFormat format, const AdInfo& ad) {
    PlacementOf(format).reviewCreativeId = ad.reviewCreativeId;
}

void HovraAdsSignalsCollector::OnClosed(AdFormat format, const AdInfo& ad) {
    const Placement& placement = PlacementOf(format);
    _isRvSkipped = !ad.rewardGranted;  // the network counts an interstitial, which grants nothing, as a skip too

    HovraAdData record = RecordOf(format, ad);
    record.IsShown = true;
    // Whole seconds: 14,900 milliseconds give 14.
    record.Duration = ad.durationMilliseconds / HovraSignalsConstants::MILLIS_PER_SECOND;
    // A closed interstitial thus has false in its record, although it leaves _isRvSkipped set
    // until a rewarded video is shown.
    record.IsSkipped = format == AdFormat::RewardedVideo && _isRvSkipped;
    record.IsClicked = placement.isClicked;
    // Merging keeps a value that is already known, so this one counts only if the record from
    // loading had no Cpm or has left the list.
    record.Cpm = placement.lastCpm;
    record.ReviewCreativeId = placement.reviewCreativeId;
    AddToLists(record);

    // The member pointer picks FsAmount or RvAmount. Interstitials closed at 0.02 and then 0.03
    // bring the session's FsAmount to 0.05 and raise the stored total by as much.
    _sessionRevenue.*placement.amount += placement.lastCpm;
    _totalRevenue.*placement.amount += placement.lastCpm;
    Preferences::SetString(TotalRevenueKey, _totalRevenue.Stored().Dump());
    Preferences::SetInt(placement.clickCountKey, placement.clickCount);
}

void HovraAdsSignalsCollector::RefreshPurchases() {
    _isPremiumUser = Tamblor::IsPremium();
    // The list is rebuilt each time, so repeated calls add no duplicates. Products beyond
    // SESSION_CAPACITY are left out.
    _userPurchase.clear();
    for (const ProductInfo& product : IAPMediator::Instance().PurchasedProducts()) {
        if (_userPurchase.size() < SESSION_CAPACITY) _userPurchase.push_back(SignalOf(product));
    }
}

HovraAdData HovraAdsSignalsCollector::RecordOf(AdFormat format, const AdInfo& ad) {
    // Date is the time of the event at hand. Values not set here stay unknown, so that merging
    // does not overwrite them.
    return {.Id = ad.impressionId,
            .Placement = PlacementOf(format).name,
            .AdNetwork = ad.network,
            .CreativeId = ad.creativeId,
            .Date = DateTimeExtension::ToIsoFormat(DateTimeExtension::UtcNow())};
}

void HovraAdsSignalsCollector::AddToLists(const HovraAdData& record) {
    // A known id is updated in place and keeps its position. A new one pushes out the oldest when
    // the list is full: with room for three, advertisements A to E would leave C, D and E here,
    // but A, B and C in the first list.
    if (auto& recent = _activeSessionAdsQueue.ads; !_activeSessionAdsQueue.Merge(record)) {
        if (recent.size() == SESSION_CAPACITY) recent.erase(recent.begin());
        recent.push_back(record);
    }
    Preferences::SetString(SessionAdsKey, _activeSessionAdsQueue.Stored().Dump());

    if (auto& first = _firstSessionAdsList.ads; !_firstSessionAdsList.Merge(record)) {
        // Nothing has changed, so nothing is stored. A full list still takes updates for the
        // advertisements it holds, through the Merge above.
        if (first.size() == SESSION_CAPACITY) return;
        first.push_back(record);
    }
    Preferences::SetString(FirstAdsKey, _firstSessionAdsList.Stored().Dump());
}

void HovraAdsSignalsCollector::AddSignals(Json& signals) const {
    const AnalyticsStorageHelper& counts = AnalyticsStorageHelper::Instance();
    signals["fs_load_index"] = _fs.loadIndex;
    signals["rv_load_index"] = _rv.loadIndex;
    // Showings are counted by the analytics storage, whereas the clicks below are counted by this
    // class.
    signals["fs_count_since_install"] = counts.GetShowCount(AdFormat::Interstitial);
    signals["rv_count_since_install"] = counts.GetShowCount(AdFormat::RewardedVideo);
    signals["fs_click_count_since_install"] = _fs.clickCount;
    signals["rv_click_count_since_install"] = _rv.clickCount;
    signals["rev_gen"] = _sessionRevenue.Signal();
    signals["rev_gen_since_install"] = _totalRevenue.Signal();
    AddIfNotNull(signals, "plexa_impression_id", CurrentAdId);
    AddIfNotNull(signals, "plexa_fs_impression_id", _fs.impressionId);
    AddIfNotNull(signals, "plexa_rv_impression_id", _rv.impressionId);
    signals["count_req"] = LoadRequestCount;
    signals["has_last_click"] = Json::Object{{_fs.name, ToInt(_fs.isClicked)}, {_rv.name, ToInt(_rv.isClicked)}};
    signals["last_x_session_desc"] = _activeSessionAdsQueue.Signal();
    signals["prev_x_session_desc"] = _prevSessionAdsList.Signal();
    signals["first_x_session_desc"] = _firstSessionAdsList.Signal();
    signals["has_skip_prior_rv"] = ToInt(_isRvSkipped);
    signals["purchase_since_install"] = _userPurchase;
    signals["is_premium"] = ToInt(_isPremiumUser);
}

}  // namespace frelm::Zarquen::HOVRA::Internal
