/*
 * Checks the JSON of signals that the SDK sends to the advertising platform. A Signals test fixes
 * the clock, starts the SDK over a RecordingPlatform, raises advertisement events by hand and
 * compares the last JSON recorded. Figures run per session or since install, and Restart followed
 * by a second Launch moves a test from one session to the next. What a Watch changes shows up only
 * with the next request or load, so tests call Resent after it.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/Clock.h"
#include "sdk/Tamblor.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/services/PurchaseFile.h"
#include "sdk/utilities/Extensions.h"
#include "sdk/utilities/ZarquenConfig.h"
#include "support/EngineTest.h"
#include "support/RecordingPlatform.h"

namespace frelm {
namespace {

using namespace AnalyticsManager;
using testing::ElementsAreArray;

class Signals : public EngineTest {
protected:
    void Launch(const std::string& time = "2031-04-17T09:30:00Z", bool consent = true) {
        Clock::Set(*Clock::Parse(time));
        TrackLaunch();
        // Has to come before Initialize, whose own sending is the first entry that tests expect in
        // `signals`.
        platform = &RecordingPlatform::Install();
        HovraSdk::Initialize(HovraSdkInitializationMode::WithMediation, consent, false);
    }

    static void Load(AdFormat format, const std::string& id) {
        EventsOf(format).loadRequest.Raise({.impressionId = id});
        EventsOf(format).loaded.Raise({.impressionId = id, .network = "Net", .creativeId = "c-" + id, .cpm = 4.5});
    }

    static void Watch(AdFormat format, const std::string& id, double revenue, bool rewarded) {
        // The review creative differs from the "c-" one of Load, and 6900 ms is no whole number of
        // seconds, so a mixed-up field or a rounded duration shows in the result.
        const AdInfo ad{.impressionId = id,
                        .network = "Other",
                        .reviewCreativeId = "r-" + id,
                        .durationMilliseconds = 6900,
                        .rewardGranted = rewarded};
        for (AdEvent* event : {&EventsOf(format).shown, &EventsOf(format).adReview, &EventsOf(format).clicked})
            event->Raise(ad);
        // Revenue arrives by an event of its own, apart from the shown and closed events, and
        // carries no impression id.
        OnImpressionTrackedEvent().Raise({format, revenue});
        // Banner revenue belongs to neither "fs" nor "rv". If it leaked into a total, 0.1 would
        // become 99.1.
        OnImpressionTrackedEvent().Raise({AdFormat::Banner, 99});
        EventsOf(format).closed.Raise(ad);
    }

    // Needs at least one sending: back() has nothing to give after a clear().
    Json Sent() const { return Json::Parse(platform->signals.back()); }

    // Only a request or a load sends them.
    Json Resent() const {
        // The probe is itself a request, so it adds one to count_req. It is never loaded, so it
        // moves no load index and adds no entry to the session lists.
        OnInterstitialLoadRequestEvent().Raise({.impressionId = "probe"});
        return Sent();
    }

    // Compares just the keys named in `expected`, by their JSON text, so a test can leave out
    // those it has no interest in. The key is printed on a failure.
    static void ExpectValues(Json signals, const std::string& expected) {
        const Json values = Json::Parse(expected);
        for (const auto& [key, value] : *values.If<Json::Object>()) EXPECT_EQ(signals[key].Dump(), value.Dump()) << key;
    }

    const std::string noConsent = R"({"frelm_version":")" + ZarquenConfig::Version() + R"("})";
    // Borrowed: the SDK instance owns the object, and the next Launch destroys it and points this
    // at a new one.
    RecordingPlatform* platform = nullptr;
};

TEST_F(Signals, AFreshInstallLeavesOutWhatIsNotKnown) {
    Launch();
    ExpectValues(
        Sent(),
        R"({"plugin_version": "1.1.0", "install_date": "2031-04-17T09:30:00.000Z", "prev_session_start_date": null,
        "mmp_id": null, "attribution": {}, "fs_load_index": 1, "rv_load_index": 1, "count_req": 0, "plexa_impression_id": null,
        "rev_gen": {"fs": 0.0, "rv": 0.0}, "last_x_session_desc": [], "prev_x_session_desc": [], "first_x_session_desc": [],
        "purchase_since_install": [], "is_premium": 0})");
    // RecordingPlatform would answer "all is well", so this shows that the SDK hands out the
    // signals themselves.
    EXPECT_EQ(HovraSdk::LogSdkDebugInfo(), platform->signals.back());
}

TEST_F(Signals, TheKeysKeepTheirOrder) {
    // A second session, an attribution and a load of both formats supply values that a fresh
    // install lacks, such as prev_session_start_date, mmp_id and plexa_impression_id.
    Launch();
    Restart();
    Launch();
    ReportAttribution({.userId = "mmp"});
    Load(AdFormat::Interstitial, "a");
    Load(AdFormat::RewardedVideo, "b");

    std::vector<std::string> keys;
    const Json sent = Sent();
    for (const auto& member : *sent.If<Json::Object>()) keys.push_back(member.first);
    // Matches length as well as order, so a key that is added, dropped or moved fails here.
    EXPECT_THAT(keys, ElementsAreArray({"frelm_version",
                                        "tamkit_version",
                                        "plugin_version",
                                        "session_id",
                                        "install_date",
                                        "session_start_date",
                                        "prev_session_start_date",
                                        "app_open_count_since_install",
                                        "session_count_since_install",
                                        "plexa_user_id",
                                        "mmp_id",
                                        "game_count_since_install",
                                        "game_count",
                                        "perf_metrics",
                                        "game_count_success",
                                        "play_time",
                                        "total_time",
                                        "attribution",
                                        "fs_load_index",
                                        "rv_load_index",
                                        "fs_count_since_install",
                                        "rv_count_since_install",
                                        "fs_click_count_since_install",
                                        "rv_click_count_since_install",
                                        "rev_gen",
                                        "rev_gen_since_install",
                                        "plexa_impression_id",
                                        "plexa_fs_impression_id",
                                        "plexa_rv_impression_id",
                                        "count_req",
                                        "has_last_click",
                                        "last_x_session_desc",
                                        "prev_x_session_desc",
                                        "first_x_session_desc",
                                        "has_skip_prior_rv",
                                        "purchase_since_install",
                                        "is_premium"}));
}

TEST_F(Signals, FollowAnAdvertisementThroughItsLoadItsShowAndARestart) {
    Launch();
    Load(AdFormat::RewardedVideo, "a");
    // One sending at launch, one for the request and one for the load.
    EXPECT_EQ(platform->signals.size(), 3);
    ExpectValues(
        Sent(),
        R"({"fs_load_index": 1, "rv_load_index": 2, "count_req": 1, "plexa_impression_id": "a", "plexa_rv_impression_id": "a",
        "last_x_session_desc": [{"placement": "rv", "crea_id": "c-a", "ad_network": "Net", "cpm": 4.5, "date": "2031-04-17T09:30:00.000Z", "is_shown": 0}]})");

    // The show comes 100 seconds after the load: total_time becomes 100, and the entry's date
    // moves from 09:30:00 to 09:31:40.
    Clock::Set(Clock::UtcNow() + 100);
    TrackGameStarted();
    // At 60 frames a second, 170 frames are 2.83 seconds, and play_time is expected as 2: cut
    // down, not rounded.
    Run::Step(170);
    TrackGameFinished(true, 1);
    OnTrackPerformanceMetricsEvent().Raise({3, 1});
    ReportAttribution({.network = "Posters", .costAmount = 0.1});
    Watch(AdFormat::RewardedVideo, "a", 0.1, true);
    // The same entry that the load made, now completed by the show: 6900 ms gives a duration of 6,
    // and the granted reward gives is_skipped 0. It is kept as text because the next session must
    // report it unchanged in two lists.
    const std::string watched =
        R"([{"placement": "rv", "crea_id": "c-a", "review_crea_id": "r-a", "ad_network": "Net", "cpm": 4.5,
        "date": "2031-04-17T09:31:40.000Z", "duration": 6, "is_shown": 1, "is_clicked": 1, "is_skipped": 0}])";
    Json before = Resent();
    ExpectValues(
        before, R"({"game_count": 1, "game_count_success": 1, "play_time": 2, "total_time": 100, "has_skip_prior_rv": 0,
        "perf_metrics": {"bad_frames": 3, "terrible_frames": 1}, "has_last_click": {"fs": 0, "rv": 1}, "rev_gen": {"fs": 0.0, "rv": 0.1},
        "last_x_session_desc": )" +
                    watched + "}");

    // The next session starts its own counts afresh (rev_gen, play_time, rv_load_index), while the
    // since-install ones carry on. The watched entry leaves the last list and turns up in both the
    // previous and the first one.
    Restart();
    Launch("2031-04-20T08:00:00Z");
    ExpectValues(Sent(),
                 R"({"install_date": "2031-04-17T09:30:00.000Z", "session_start_date": "2031-04-20T08:00:00.000Z",
        "prev_session_start_date": "2031-04-17T09:30:00.000Z", "app_open_count_since_install": 2, "session_count_since_install": 2,
        "game_count_since_install": 1, "game_count": 0, "play_time": 0, "attribution": {"network": "Posters", "cost_amount": 0.1},
        "rv_load_index": 1, "fs_click_count_since_install": 0, "rv_click_count_since_install": 1, "rev_gen": {"fs": 0.0, "rv": 0.0},
        "rev_gen_since_install": {"fs": 0.0, "rv": 0.1}, "last_x_session_desc": [],
        "prev_x_session_desc": )" +
                     watched + R"(, "first_x_session_desc": )" + watched + "}");
    // The user id outlives a restart; the session id does not.
    EXPECT_EQ(Sent()["plexa_user_id"], before["plexa_user_id"]);
    EXPECT_NE(Sent()["session_id"], before["session_id"]);
}

TEST_F(Signals, AnyCloseWithoutARewardIsASkipUntilTheNextVideo) {
    Launch();
    // Both formats take the same path: an interstitial closed without a reward sets the flag too.
    for (const AdFormat format : {AdFormat::RewardedVideo, AdFormat::Interstitial}) {
        Watch(format, "a", 0, false);
        // An interstitial being shown must not clear the flag; only the rewarded video shown below
        // does.
        OnInterstitialShownEvent().Raise({});
        EXPECT_EQ(Resent()["has_skip_prior_rv"], 1);
        OnRewardedVideoShownEvent().Raise({});
        EXPECT_EQ(Resent()["has_skip_prior_rv"], 0);
    }
}

TEST_F(Signals, TheListsHoldTwenty) {
    Launch();
    // Five more than the lists hold, so that it matters which end is dropped.
    for (int i = 1; i <= 25; ++i) {
        Load(AdFormat::Interstitial, std::to_string(i));
        PurchaseFile::Instance().Add("io.zarquen.frelm3.iap.skin." + std::to_string(i));
    }
    Tamblor::EnablePremium();
    // Advertisement 25 is in the last list but came too late for the first one. Showing it must
    // leave the ends of both as they were.
    Watch(AdFormat::Interstitial, "25", 0, false);

    Json sent = Resent();
    // Gives the size and the outer two values of a list, as in: 20 "c-6" "c-25". The list must not
    // be empty.
    const auto ends = [&sent](const char* list, const char* key) {
        Json::Array items = *sent[list].If<Json::Array>();
        return fmt::format("{} {} {}", items.size(), items.front()[key].Dump(), items.back()[key].Dump());
    };
    // The last list drops the oldest, 1 to 5 of 25; the first list stops taking entries after 20.
    EXPECT_EQ(ends("last_x_session_desc", "crea_id"), R"(20 "c-6" "c-25")");
    EXPECT_EQ(ends("first_x_session_desc", "crea_id"), R"(20 "c-1" "c-20")");
    // Stops the test on a wrong size, before back() is read. Purchases keep the earliest 20, so
    // the last one is skin.20.
    ASSERT_EQ(sent["purchase_since_install"].If<Json::Array>()->size(), 20);
    EXPECT_EQ(sent["purchase_since_install"].If<Json::Array>()->back().Dump(),
              R"({"id":"io.zarquen.frelm3.iap.skin.20","type":"NonConsumable","price":0.99,"currency":"USD"})");
    EXPECT_EQ(sent["is_premium"], 1);
}

TEST_F(Signals, UnreadableHistoryCountsAsNone) {
    // Stored before Launch, so that the session finds them: a list with a number among its
    // objects, JSON that breaks off, text in place of an amount and an array in place of a name.
    // One bad entry empties the whole list, even though an object stands before it.
    Preferences::SetString("first_ad_sessions_key", R"([{"Placement": "fs"}, 7])");
    Preferences::SetString("prev_ad_session_key", "[");
    Preferences::SetString("total_ads_revenue_key", R"({"FsAmount": "much"})");
    Preferences::SetString("attribution_data_key", R"({"Network": []})");
    Launch();
    ExpectValues(
        Sent(),
        R"({"first_x_session_desc": [], "prev_x_session_desc": [], "attribution": {}, "rev_gen_since_install": {"fs": 0.0, "rv": 0.0}})");
    // Falling back to nothing is also silent: no warning or error is logged.
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(Signals, WithoutConsentOnlyTheVersionIsSentAndNothingIsStored) {
    Launch("2031-04-17T09:30:00Z", false);
    // Taken after the launch, so it covers only what the advertisement events might store. The
    // HasKey check at the end covers the launch itself.
    const Json stored = Preferences::All();
    Load(AdFormat::Interstitial, "a");
    Watch(AdFormat::Interstitial, "a", 1, false);

    // Exactly one sending, the one at launch; the request and the load add none.
    EXPECT_THAT(platform->signals, testing::ElementsAre(noConsent));
    EXPECT_EQ(Preferences::All(), stored);
    EXPECT_FALSE(Preferences::HasKey("session_start_date_key"));
}

TEST_F(Signals, WithdrawnConsentStopsThemAtOnce) {
    Launch();
    Load(AdFormat::Interstitial, "a");
    // The report has returned by the time consent is withdrawn, but no frame has run since. The
    // Run::Step further down gives work left for a later frame its chance, and still nothing may
    // be stored.
    std::thread([] { ReportAttribution({.network = "Posters"}); }).join();
    // Leaves only what is sent from the withdrawal onwards.
    platform->signals.clear();

    HovraSdk::SetHasUserConsent(false);
    // Taken after the withdrawal, so that a change made by the withdrawal itself does not count.
    const Json stored = Preferences::All();
    Watch(AdFormat::Interstitial, "a", 1, false);
    Load(AdFormat::Interstitial, "b");
    Run::Step();

    EXPECT_THAT(platform->signals, testing::ElementsAre(noConsent));
    EXPECT_EQ(Preferences::All(), stored);
}

TEST_F(Signals, EventsMayComeFromManyThreads) {
    constexpr int Each = 30;
    Launch();
    {
        std::vector<std::jthread> threads;
        for (const AdFormat format : {AdFormat::Interstitial, AdFormat::RewardedVideo}) {
            threads.emplace_back([format] {
                for (int i = 0; i < Each; ++i) {
                    // The format is part of the id, so the two threads never share an impression.
                    const std::string id = fmt::format("{}-{}", static_cast<int>(format), i);
                    Load(format, id);
                    Watch(format, id, 0.5, true);
                    ReportAttribution({.network = "Posters"});
                }
            });
        }
        // Frames run while the threads are still raising events. The jthreads are joined at the
        // end of this block.
        Run::Step(100);
    }
    // One more frame for whatever arrived after the last of the 100.
    Run::Step();
    // Two threads make 30 requests each, and the probe of Resent makes 61. The load index starts
    // at 1 and ignores the probe, hence 31. Revenue is 30 times 0.5, which floating point adds up
    // exactly to 15.
    ExpectValues(
        Resent(),
        R"({"count_req": 61, "fs_load_index": 31, "rv_click_count_since_install": 30, "rev_gen": {"fs": 15.0, "rv": 15.0}})");
    EXPECT_THAT(Preferences::GetString("attribution_data_key"), testing::HasSubstr("Posters"));
}

TEST(DateTimeExtension, WritesMilliseconds) {
    // Ends in 23 milliseconds, to show that the fraction is padded to three digits: .023, not .23.
    const DateTimeExtension::DateTime time(std::chrono::milliseconds(1'704'462'307'023));
    EXPECT_EQ(DateTimeExtension::ToIsoFormat(time), "2024-01-05T13:45:07.023Z");
}

}  // namespace
}  // namespace frelm
