/*
 * Feeds analytics events to two collectors and sends their joint signals to the plugin as JSON
 * text. Each event passes through Listen and Collect, which take the lock and drop the event if
 * collecting is off; the handler then changes a collector, and for some events Send follows under
 * the same lock. Initialize turns collecting on if there is consent, and WithdrawConsent turns it
 * off for good.
 */
#include "sdk/hovra/signals/HovraPublisherSignals.h"

#include "engine/scene/Run.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/hovra/HovraLogger.h"
#include "sdk/hovra/HovraSdk.h"
#include "sdk/hovra/signals/HovraAdsSignalsCollector.h"
#include "sdk/hovra/signals/HovraAppSignalsCollector.h"
#include "sdk/utilities/MainThreadExecutor.h"
#include "sdk/utilities/ZarquenConfig.h"

namespace frelm::Zarquen::HOVRA::Internal::HovraPublisherSignals {
namespace {

// Analytics events come on any thread. One lock covers an event and the sending that follows it, so that no full set of
// signals can overtake a withdrawal of consent.
class HovraSignalsCollector {
public:
    void Initialize(bool consent) {
        const std::scoped_lock lock(_syncRoot);
        // The flag is set before the work, so a start that fails is not tried again.
        if (std::exchange(_isInitialized, true)) return;
        HovraLogger::Guard("Hovra publisher signals: initialization error: ", [&] {
            if (consent) StartCollecting();
            // Also sent without consent, and then it holds the version alone.
            Send();
        });
    }

    void WithdrawConsent() {
        const std::scoped_lock lock(_syncRoot);
        // Only the call that really turns collecting off sends, so repeated calls are harmless.
        // The flag falls before Send reads it, which makes Send choose the short form.
        if (std::exchange(_canCollectSignals, false)) Send();
    }

    std::optional<std::string> LastSent() {
        const std::scoped_lock lock(_syncRoot);
        return LastCollectedSignals;
    }

private:
    using Ads = HovraAdsSignalsCollector;
    using App = HovraAppSignalsCollector;

    void StartCollecting() {
        // Both collectors must exist before the flag is set and the listeners are added, since the
        // handlers use them without a check. After a withdrawal they stay in place, and Collect
        // turns the events away.
        _appSignalsCollector.emplace();
        _adsSignalsCollector.emplace();
        _canCollectSignals = true;
        RefreshPurchases();

        using namespace AnalyticsManager;
        Listen(OnGameFinishedEvent(), [this](const auto& game) { _appSignalsCollector->OnGameFinished(game); });
        Listen(OnImpressionTrackedEvent(),
               [this](const auto& seen) { _adsSignalsCollector->OnImpressionTracked(seen); });
        Listen(OnTrackPerformanceMetricsEvent(),
               [this](const auto& metrics) { _appSignalsCollector->OnPerformanceMetrics(metrics); });
        Listen(OnAttributionChangedEvent(), [this](const auto& attribution) {
            _appSignalsCollector->OnAttributionChanged(attribution);
            // The change is in memory at once but is stored later on the main thread. Collect
            // checks the flag again there, so a withdrawal in between prevents the storing.
            MainThreadExecutor::Execute([this] { Collect([this] { _appSignalsCollector->StoreAttribution(); }); });
        });
        for (const AdFormat format : {AdFormat::Interstitial, AdFormat::RewardedVideo}) ListenTo(format);
    }

    void ListenTo(AdFormat format) {
        using Then = void (HovraSignalsCollector::*)();
        // Ties an event to a collector's method and, if given, to a step that follows it. The
        // listener outlives this function, so it captures by value.
        const auto route = [&](AnalyticsManager::AdEvent& event, auto handler, Then then = nullptr) {
            Listen(event, [this, format, handler, then](const AdInfo& ad) {
                std::invoke(handler, *_adsSignalsCollector, format, ad);
                if (then) (this->*then)();
            });
        };
        AnalyticsManager::AdEvents& events = AnalyticsManager::EventsOf(format);
        // A request and a load send at once. The other events only change state, which goes out
        // with the next send.
        route(events.loadRequest, &Ads::OnLoadRequest, &HovraSignalsCollector::Send);
        route(events.loaded, &Ads::OnLoaded, &HovraSignalsCollector::Send);
        route(events.shown, &Ads::OnShown);
        route(events.clicked, &Ads::OnClicked);
        route(events.adReview, &Ads::OnAdReview);
        // Purchases are read again after each closed advertisement.
        route(events.closed, &Ads::OnClosed, &HovraSignalsCollector::RefreshPurchases);
    }

    template <class Info, class Handler>
    void Listen(SharedEvent<const Info&>& event, Handler handler) {
        // Capturing by reference is enough for the inner lambda, because Collect runs it before
        // returning.
        event.Add([this, handler](const Info& info) { Collect([&] { handler(info); }); });
    }

    void Collect(const std::function<void()>& change) {
        const std::scoped_lock lock(_syncRoot);
        if (_canCollectSignals) change();
    }

    void RefreshPurchases() {
        // The flag and the lock are taken inside the task, not when it is queued, so they hold for
        // the moment at which it runs.
        MainThreadExecutor::Execute([this] { Collect([this] { _adsSignalsCollector->RefreshPurchases(); }); });
    }

    // Callers must hold _syncRoot, so that sets reach the plugin in the order in which they were
    // made.
    void Send() {
        HovraLogger::Guard("Send Publisher Signals error: ", [this] {
            Json signals;
            if (_canCollectSignals) {
                _appSignalsCollector->AddSignals(signals);
                _adsSignalsCollector->AddSignals(signals);
            } else {
                signals[HovraSignalsConstants::EngineVersionKey] = ZarquenConfig::Version();
            }
            // Kept before sending, so LastSent gives this text even if the plugin throws.
            LastCollectedSignals = signals.Dump();
            HovraSdk::SetPublisherSignals(*LastCollectedSignals);
        });
    }

    // Recursive, so that a thread already inside Initialize or an event can enter Collect again,
    // should Execute run its task at once.
    std::recursive_mutex _syncRoot;
    bool _isInitialized = false;
    bool _canCollectSignals = false;
    std::optional<App> _appSignalsCollector;
    std::optional<Ads> _adsSignalsCollector;
    std::optional<std::string> LastCollectedSignals;
};

HovraSignalsCollector& Collector() {
    return Run::SharedState<HovraSignalsCollector>();
}

}  // namespace

void Initialize(bool consent, bool) {
    Collector().Initialize(consent);
}

void WithdrawConsent() {
    Collector().WithdrawConsent();
}

std::optional<std::string> GetLastCollectedSignals() {
    return Collector().LastSent();
}

}  // namespace frelm::Zarquen::HOVRA::Internal::HovraPublisherSignals
