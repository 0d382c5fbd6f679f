/*
 * Keeps two Placement objects, one for each format, next to record lists and revenue sums that
 * cover both. The On... methods change this state and AddSignals only reads it. There is no lock
 * in here: the owner must see to it that calls do not overlap. Some state is loaded from
 * Preferences at construction and the rest starts anew with each run.
 */
#pragma once

#include "sdk/analytics/AnalyticsRecords.h"
#include "sdk/hovra/signals/HovraSignalsRecords.h"

namespace frelm::Zarquen::HOVRA::Internal {

// The signals about advertisements and purchases. A format is an interstitial, "fs", or a rewarded video, "rv".
class HovraAdsSignalsCollector {
public:
    HovraAdsSignalsCollector();

    void OnImpressionTracked(const ImpressionInfo& impression);
    void OnLoadRequest(AdFormat format, const AdInfo& ad);
    void OnLoaded(AdFormat format, const AdInfo& ad);
    void OnShown(AdFormat format, const AdInfo& ad);
    void OnClicked(AdFormat format, const AdInfo& ad);
    void OnAdReview(AdFormat format, const AdInfo& ad);
    void OnClosed(AdFormat format, const AdInfo& ad);
    // Main thread only.
    void RefreshPurchases();

    void AddSignals(Json& signals) const;

private:
    struct Placement {
        const char* name;
        const char* clickCountKey;
        // Tells which field of a HovraAdsAmount belongs to the format, so that one line of code
        // can add to either.
        double HovraAdsAmount::*amount;
        int clickCount = 0;
        // Starts at 1 and rises after each load, so it is the number of the load to come: 3 after
        // two loads.
        int loadIndex = 1;
        std::string impressionId;
        std::string reviewCreativeId;
        bool isClicked = false;
        // Outlives a showing; the next interstitial or rewarded impression with revenue replaces
        // it.
        double lastCpm = 0;
    };

    // Whatever is not an interstitial lands in _rv, so callers must keep other formats out.
    Placement& PlacementOf(AdFormat format) { return format == AdFormat::Interstitial ? _fs : _rv; }
    HovraAdData RecordOf(AdFormat format, const AdInfo& ad);
    void AddToLists(const HovraAdData& record);

    Placement _fs{"fs", "fs_click_count_key", &HovraAdsAmount::FsAmount};
    Placement _rv{"rv", "rv_click_count_key", &HovraAdsAmount::RvAmount};
    int LoadRequestCount = 0;
    std::string CurrentAdId;
    HovraAdList _firstSessionAdsList;
    HovraAdList _activeSessionAdsQueue;
    HovraAdList _prevSessionAdsList;
    HovraAdsAmount _sessionRevenue;
    HovraAdsAmount _totalRevenue;
    bool _isRvSkipped = false;
    bool _isPremiumUser = false;
    Json::Array _userPurchase;
};

}  // namespace frelm::Zarquen::HOVRA::Internal
