/*
 * Plays through the SDK's services as the game uses them: start and remote configuration,
 * advertisements and their pacing, purchases, consent and the analytics file, and links in texts.
 * Calls enter through Tamblor or the narrower TamblorBridge, the tests act as the player by
 * tapping widgets, and the outcome is read from callbacks, the log, the recorded platform calls or
 * the files on disk. Restart ends a run and begins another, which shows what was really stored.
 * Files are written in the background, so a test waits for that work before it reads them.
 */
#include <filesystem>
#include <fstream>
#include <future>

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/stat.h>

#include "engine/scene/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Localization.h"
#include "kit/theme/Theme.h"
#include "sdk/TamblorBridge.h"
#include "sdk/mediation/HouseAds.h"
#include "sdk/mediation/MediationConfig.h"
#include "sdk/services/AdsManager.h"
#include "sdk/services/AnalyticsReporter.h"
#include "sdk/services/PellomirManager.h"
#include "sdk/services/PrivacyCore.h"
#include "sdk/services/PurchaseFile.h"
#include "sdk/utilities/HyperLinkOpener.h"
#include "support/RecordingPlatform.h"
#include "support/SdkTest.h"

namespace frelm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Widgets::IsShown;
using Widgets::IsUsable;
using Widgets::Tap;

const std::string NoAds = "io.zarquen.frelm4.iap.noads";

class Services : public SdkTest {
protected:
    // Appends each answer to results, so a callback that is called twice or not at all shows in
    // the number of entries as well as in their values. It captures the fixture and must not
    // outlive it.
    Tamblor::ResultCallback Note() {
        return [this](bool result) { results.push_back(result); };
    }

    // The false leaves the pacing rules in force; tests that pass true instead get their
    // interstitial even right after the launch.
    void ShowInterstitial() { Tamblor::ShowInterstitial(Note(), false, "test"); }

    // Runs until an interstitial is allowed.
    static int SecondsToNextInterstitial() {
        // Returns 0 without a step if an interstitial is allowed already, and about 100 if none
        // was allowed within the limit, which the tests read as "not by waiting". The time spent
        // here really passes in the run, so a later call measures from where this one stopped.
        const double from = Time::RealNow();
        while (!Tamblor::InterstitialCanBeShown() && Time::RealNow() - from < 100) Run::Step();
        return RoundToInt(static_cast<float>(Time::RealNow() - from));
    }

    std::vector<bool> results;
};

TEST_F(Services, InitialisationFinishesOnceAndLateSubscribersHearAtOnce) {
    std::string heard;
    const auto subscribe = [&heard](char name) -> SceneObject& {
        SceneObject& owner = SceneObject::Create("owner");
        Tamblor::SubscribeOnInitFinishedEvent(owner, [&heard, name](const auto&) { heard += name; });
        return owner;
    };
    Start(R"({"cohort": "B"})");
    EXPECT_EQ(Tamblor::GetPlayerCohortName(), "B");
    subscribe('a');
    subscribe('b').Destroy();
    // Of the first three subscribers only 'a' is left: the owner of 'b' is destroyed and 'c'
    // unsubscribes. The first step is too early for the event; 'd' comes after it and is called
    // while subscribing, which gives "ad".
    Tamblor::UnSubscribeOnInitFinishedEvent(subscribe('c'));
    Run::Step();
    EXPECT_EQ(heard, "");
    Run::Step(5);
    subscribe('d');
    EXPECT_EQ(heard, "ad");
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(Services, ABadConfigurationIsLoggedAndKeepsTheDefaults) {
    struct Case {
        const char* text;
        int bufferSize;
        const char* problem;
    };
    // A list stands for its first object, hence 4 and not 9, and an empty list or an empty cohort
    // means the default without a complaint. Values of the wrong type are not converted. Bytes are
    // counted from one: in the broken text the opening brace of the inner object is byte 17 and
    // the stray bracket byte 18.
    const Case cases[] = {
        {R"({"AdMobConfig": [{"interstitialBufferSize": 4}, {"interstitialBufferSize": 9}], "cohort": ""})", 4,
         nullptr},
        {R"({"AdMobConfig": []})", 0, nullptr},
        {R"({"AdMobConfig": {"interstitialBufferSize": "4"}})", 0, "AdMobConfig/interstitialBufferSize"},
        {R"({"AdMobConfig": 4})", 0, "AdMobConfig is not an object"},
        {R"({"cohort": 4})", 0, "cohort is not a text"},
        {R"({"AdMobConfig": {])", 0, "not JSON at byte 18"},
        {"[4]", 0, "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Restart();
        log.Clear();
        Initialise(c.text);
        EXPECT_EQ(Tamblor::GetItemOrDefault<AdMobConfig>().interstitialBufferSize, c.bufferSize);
        EXPECT_EQ(Tamblor::GetPlayerCohortName(), "Default");
        EXPECT_EQ(log.Problems().size(), c.problem ? 1 : 0);
        EXPECT_TRUE(!c.problem || log.Contains(c.problem));
    }
}

TEST_F(Services, AConfigurationThatComesTooLateIsGivenUp) {
    struct SlowStore final : IConfigurationStore {
        std::shared_future<void> released;

        std::string Address() const override { return "slow"; }
        Json Fetch() override {
            // Blocks the fetch until the test lets go, so the outcome does not depend on how fast
            // the machine is.
            released.wait();
            return Json::Parse(R"({"cohort": "B"})");
        }
    };
    std::promise<void> release;
    auto store = std::make_unique<SlowStore>();
    store->released = release.get_future().share();
    PellomirManager::Instance().Initialize(std::move(store), std::chrono::milliseconds(20));
    // Comes only after Initialize has returned, so it was the limit of 20 milliseconds that ended
    // the wait. The cohort "B" that the fetch now delivers must no longer be taken.
    release.set_value();

    EXPECT_EQ(Tamblor::GetPlayerCohortName(), "Default");
    EXPECT_THAT(log.Problems(), ElementsAre("Remote configuration slow: Pellomir TimeOut; keeping the defaults"));
}

// The fetch throws on its own thread, and the main thread logs what went wrong. Were the error itself handed over, the
// fetch thread could free its message after the log read it, in an order that ThreadSanitizer cannot see. Both threads
// on one core make that likely: the woken main thread runs before the fetch thread has let go.
TEST_F(Services, AStoreThatThrowsIsLoggedOrStopsTheRun) {
    struct BrokenStore final : IConfigurationStore {
        explicit BrokenStore(bool damaged) : damaged(damaged) {}

        std::string Address() const override { return "broken"; }
        Json Fetch() override {
            // A DataError means that the store's data is bad, which is logged and survived. Any
            // other exception is a mistake in the program and has to reach the caller of
            // Initialize.
            if (damaged) throw DataError("refused");
            throw std::logic_error("no store at all");
        }

        bool damaged;
    };
    // This thread, and those that it starts, stay on the core that it is on.
    struct OnOneCore {
        OnOneCore() {
            // The old mask is saved before the narrow one is set, since the destructor gives it
            // back. New threads inherit the mask of the thread that starts them, which puts the
            // fetch thread on the same core.
            sched_getaffinity(0, sizeof all, &all);
            CPU_SET(sched_getcpu(), &one);
            sched_setaffinity(0, sizeof one, &one);
        }
        ~OnOneCore() { sched_setaffinity(0, sizeof all, &all); }

        cpu_set_t all{};
        cpu_set_t one{};
    };
    {
        const OnOneCore pinned;
        for (int round = 0; round < 20; ++round) {
            log.Clear();
            PellomirManager::Instance().Initialize(std::make_unique<BrokenStore>(true));
            // A failed ASSERT leaves the test at once; the mask is still restored, because pinned
            // is destroyed on the way out.
            ASSERT_THAT(log.Problems(), ElementsAre("Remote configuration broken: refused; keeping the defaults"));
        }
    }
    // A std::logic_error is no std::runtime_error, so what arrives here is a new exception that
    // carries only the message.
    EXPECT_THAT([] { PellomirManager::Instance().Initialize(std::make_unique<BrokenStore>(false)); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("no store at all")));
}

TEST_F(Services, AnInterstitialHoldsGameTimeAndAnswersOnce) {
    Initialise();
    ShowInterstitial();
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(false)) << "too soon after the launch";

    // The true passes over the pacing that refused the request before it.
    Tamblor::ShowInterstitial(Note(), true, "test");
    const double gameTime = Time::Now();
    Wait(2);
    EXPECT_FALSE(IsUsable("ad.close"));
    // Asked for while the interstitial is still open, so it is refused at once. That is the false
    // in the results; the true follows when the interstitial closes.
    Tamblor::ShowRewardedVideo(Note(), "over it");
    Wait(1);
    EXPECT_EQ(Time::Now(), gameTime);

    Tap("ad.close");
    Wait(1);
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_GT(Time::Now(), gameTime);
    EXPECT_TRUE(Tamblor::IsInterstitialAvailable());
}

TEST_F(Services, AVideoPaysOnlyWhenWatchedToTheEndEvenAtTimeScaleZero) {
    Initialise();
    Time::SetScale(0);
    // Half a second short of the end pays nothing, the full five seconds pay. The advertisement
    // has to count real time, since game time stands still at scale zero, and closing it must not
    // set the scale back to one.
    for (const double seconds : {4.5, 5.0}) {
        TamblorBridge::ShowRewardedVideo(Note(), "test");
        Wait(seconds);
        Tap("ad.close");
    }
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(Time::EffectiveScale(), 0);
}

TEST_F(Services, NothingIsShownOffline) {
    std::vector<bool> availability;
    Start();
    Tamblor::SubscribeOnRewardedVideoLoaded(SceneObject::Create("owner"), [&](bool on) { availability.push_back(on); });
    Tamblor::ShowBanner();
    Wait(31);
    EXPECT_TRUE(IsShown("banner.title"));

    Device::PretendOnline(false);
    Run::Step();
    ShowInterstitial();
    TamblorBridge::ShowRewardedVideo(Note(), "test");
    // Without a callback the refusal has nobody to tell and must simply pass, so three requests
    // leave two results.
    TamblorBridge::ShowRewardedVideo(nullptr, "test");
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_FALSE(IsShown("banner.title"));

    Device::PretendOnline(true);
    Run::Step();
    EXPECT_TRUE(IsShown("banner.title"));
    // Not yet loaded, loaded, offline, and online again.
    EXPECT_THAT(availability, ElementsAre(false, true, false, true));
}

TEST_F(Services, InterstitialsObeyEveryPacingValue) {
    const auto pace = [] { Tamblor::SetInterstitialAdsDisplayConditions(4, 7, 2, 11, 9, 13, 20); };
    Initialise();
    pace();
    Wait(12);
    Restart();
    Initialise();
    pace();
    // The first run used up 12 of the 20 seconds that must pass over all runs, which leaves 8.
    EXPECT_EQ(SecondsToNextInterstitial(), 8) << "20 over both runs";

    ShowInterstitial();
    WatchAd();
    Tamblor::OnGameStarted("1");
    // Two games are wanted between interstitials and one was started, so waiting does not help.
    // The 100 seconds spent here also let the time limits run out, so the next game start alone is
    // enough.
    EXPECT_EQ(SecondsToNextInterstitial(), 100) << "one game short";
    Tamblor::OnGameStarted("1");
    ShowInterstitial();
    WatchAd();
    for (int i = 0; i < 2; ++i) Tamblor::OnGameStarted("1");
    // Both games start right after the advertisement, so only the 7 seconds since the last
    // interstitial are left to wait for.
    EXPECT_EQ(SecondsToNextInterstitial(), 7);

    Tamblor::ShowRewardedVideo(nullptr, "test");
    WatchAd();
    EXPECT_EQ(SecondsToNextInterstitial(), 11);
    // Tells the pacing directly, without showing such an advertisement, that one was closed; 13
    // seconds must follow it, as 11 follow a rewarded video.
    AdsManager::Instance().pacing.OnAppOpenAdClosed();
    EXPECT_EQ(SecondsToNextInterstitial(), 13);

    Restart();
    Initialise();
    pace();
    // Interstitials have been shown by now, and 9 seconds hold back the first of this run. The
    // second run, which began before any had been shown, was not held by this value.
    EXPECT_EQ(SecondsToNextInterstitial(), 9);
}

TEST_F(Services, TheBridgeLeavesTheOtherPacingValuesToTheSdk) {
    Initialise();
    TamblorBridge::SetInterstitialAdsDisplayConditions(4, 30, 3);
    // The bridge takes three values, and -1 marks those that it leaves alone.
    EXPECT_EQ(AdsManager::Instance().pacing.conditions, (InterstitialConditions{4, -1, 30, 3, -1, -1, -1}));
    EXPECT_EQ(SecondsToNextInterstitial(), 4);
}

TEST_F(Services, TheBridgeShowsTheBannerOnce) {
    Initialise();
    TamblorBridge::ShowBanner();
    EXPECT_TRUE(IsShown("banner.title"));
    Tamblor::HideBanner();
    // The bridge remembers that it has asked for the banner and ignores a second request, even
    // though the banner was hidden behind its back. Only its own HideBanner makes it ask again.
    TamblorBridge::ShowBanner();
    Run::Step();
    EXPECT_FALSE(IsShown("banner.title"));
    TamblorBridge::HideBanner();
    TamblorBridge::ShowBanner();
    EXPECT_TRUE(IsShown("banner.title"));
}

TEST_F(Services, PremiumEndsBannersAndInterstitialsForGoodButNotVideos) {
    Initialise();
    Tamblor::ShowBanner();
    Tamblor::EnablePremium();
    Run::Step();
    EXPECT_FALSE(IsShown("banner.title"));

    // With the preferences gone, premium can only come back from what is stored elsewhere.
    Preferences::DeleteAll();
    Restart();
    Initialise();
    Tamblor::ShowBanner();
    // Even a request that passes over the pacing is refused to a premium player.
    Tamblor::ShowInterstitial(Note(), true, "test");
    EXPECT_FALSE(IsShown("banner.title"));
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_TRUE(Tamblor::IsRewardedVideoAvailable());
}

struct Buyer : IPurchaseDelegateWithInfo {
    bool OnPurchaseComplete(const ProductInfo& product, PurchaseValidation validation) override {
        // Reads the purchase file at the very moment of the report. If the product were recorded
        // only afterwards, "unrecorded" would be heard here.
        const bool onDisk =
            Files::Read(Files::DataPath(PurchaseFile::FileName)).value_or("").find(product.id) != std::string::npos;
        heard.emplace_back(!onDisk ? "unrecorded" : validation.restored ? "restored" : "bought");
        // Removes another delegate while the purchase is being reported, so the SDK must bear a
        // change to its delegates during the round.
        if (dismisses) Tamblor::UnregisterPurchaseDelegate(*dismisses);
        return true;
    }
    void OnPurchaseFailure(PurchaseFailureReason, const ProductInfo*, const std::string& description) override {
        heard.push_back(description);
    }

    std::vector<std::string> heard;
    // Not owned; null means that nobody is to be dismissed.
    Buyer* dismisses = nullptr;
};

TEST_F(Services, APurchaseIsOnDiskBeforeItIsReportedAndCanBeRestored) {
    Buyer buyer;
    Buyer dismissed;
    buyer.dismisses = &dismissed;
    Initialise();
    Tamblor::RegisterPurchaseDelegate(buyer);
    Tamblor::RegisterPurchaseDelegate(dismissed);
    Tamblor::Purchase(NoAds);
    EXPECT_EQ(Widgets::TextOf("store.price"), "$2.99");
    Tap("store.confirm");
    // Registered second and removed by the first during the report, so its turn must not come.
    EXPECT_THAT(dismissed.heard, IsEmpty());

    Preferences::DeleteAll();
    Restart();
    Initialise();
    EXPECT_TRUE(Tamblor::IsPremium()) << "although nobody granted it before the run ended";
    Tamblor::RegisterPurchaseDelegate(buyer);
    Tamblor::RestorePurchases(Note());
    EXPECT_THAT(buyer.heard, ElementsAre("bought", "restored"));
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(Services, APurchaseThatFailsSaysWhyAndOwnsNothing) {
    Buyer buyer;
    Initialise();
    Tamblor::RegisterPurchaseDelegate(buyer);
    Tamblor::Purchase("io.zarquen.frelm3.iap.skin.");
    Tamblor::Purchase(NoAds);
    // The purchase before it still waits in the store, so this one fails as "under way" without
    // disturbing it; the cancel then ends the first.
    Tamblor::Purchase(NoAds);
    Tap("store.cancel");

    Tamblor::Purchase(NoAds);
    // Lets earlier writes finish, so that the fault strikes only the purchase's own write.
    Files::WaitForBackground();
    Files::SimulateFaults([](Files::WriteStep step) { return step == Files::WriteStep::Rename; });
    Tap("store.confirm");
    // The failing write has to be over before the faults are lifted, or it might still succeed.
    Files::WaitForBackground();
    Files::SimulateFaults(nullptr);
    // Anything owned would be reported as "restored", which would add a fifth entry to what the
    // buyer heard.
    Tamblor::RestorePurchases();

    EXPECT_THAT(buyer.heard, ElementsAre(HasSubstr("no such product"), HasSubstr("under way"), HasSubstr("cancelled"),
                                         HasSubstr("could not be recorded")));
}

TEST_F(Services, TheValidatorJudgesAPurchaseBeforeItIsRecorded) {
    Buyer buyer;
    std::vector<std::string> judged;
    const auto judge = [&judged](bool genuine) -> PurchaseValidator {
        // The flag is copied, as it is a parameter that is gone when the validator runs; judged is
        // captured by reference and outlives both purchases.
        return [&judged, genuine](const ProductInfo& product) {
            judged.push_back(product.id);
            return genuine;
        };
    };
    Initialise();
    // Without this consent no purchase event would be logged, and the check for "shop" below would
    // fail.
    PrivacyCore::Instance().SetConsent({.analytics = true});
    Tamblor::RegisterPurchaseDelegate(buyer);
    Tamblor::Purchase(NoAds, judge(false), Json::Object{{"from", "popup"}});
    Tap("store.confirm");
    EXPECT_FALSE(PurchaseFile::Instance().Owns(NoAds));
    Tamblor::Purchase(NoAds, judge(true), Json::Object{{"from", "shop"}});
    Tap("store.confirm");

    EXPECT_THAT(judged, ElementsAre(NoAds, NoAds));
    EXPECT_THAT(buyer.heard, ElementsAre(HasSubstr("did not pass its validation"), "bought"));
    Files::WaitForBackground();
    const std::string logged = Files::Read(Files::DataPath(AnalyticsFile::FileName)).value_or("");
    EXPECT_THAT(logged, HasSubstr(R"("product":"io.zarquen.frelm4.iap.noads","context":{"from":"shop"})"));
    EXPECT_THAT(logged, testing::Not(HasSubstr("popup")));
}

TEST_F(Services, ConsentIsGivenAndWithdrawnOnThePrivacyScreen) {
    const auto logged = [] {
        Files::WaitForBackground();
        return Files::Read(Files::DataPath(AnalyticsFile::FileName));
    };
    Initialise();
    Tamblor::TrackCustomEvent("BEFORE");
    // Without consent there is not even an empty file.
    EXPECT_EQ(logged(), std::nullopt);

    bool closed = false;
    Tamblor::ShowGDPRSettings([&closed] { closed = true; });
    Tap("privacy.ads");
    Tap("privacy.analytics");
    Tap("privacy.close");
    EXPECT_TRUE(closed);

    Restart();
    auto& platform = RecordingPlatform::Install();
    Initialise();
    TamblorBridge::OnGameStarted();
    Tamblor::ShowRewardedVideo(nullptr, "test");
    Tap("ad.artwork");
    WatchAd();
    EXPECT_THAT(*logged(), HasSubstr(R"("level":"1")"));
    // The click comes from tapping the artwork, and the video is then watched for its full five
    // seconds, so it does not count as skipped.
    EXPECT_THAT(platform.signals.back(), HasSubstr(R"("duration":5,"is_shown":1,"is_clicked":1,"is_skipped":0)"));
    EXPECT_THAT(platform.signals.back(), HasSubstr(R"("rv_count_since_install":1)"));

    Tamblor::ShowGDPRSettings();
    // The same two taps that gave consent now withdraw it, as they are switches whose state
    // outlasted the restart.
    Tap("privacy.ads");
    Tap("privacy.analytics");
    Tamblor::TrackCustomEvent("AFTER");
    EXPECT_THAT(*logged(), testing::Not(HasSubstr("AFTER")));
    // Once consent is withdrawn, the last signal shrinks to a single entry and the counters are
    // gone.
    EXPECT_EQ(Json::Parse(platform.signals.back()).If<Json::Object>()->size(), 1);
}

TEST_F(Services, TheAnalyticsFileKeepsTheNewestWholeLines) {
    PrivacyCore::Instance().SetConsent({.analytics = true});
    for (int i = 0; i < 20; ++i)
        Tamblor::TrackCustomEvent(std::to_string(i), Json::Object{{"padding", std::string(5000, 'x')}});
    Files::WaitForBackground();

    const std::string lines = *Files::Read(Files::DataPath(AnalyticsFile::FileName));
    EXPECT_LE(lines.size(), AnalyticsFile::MaxBytes);
    // Events 0 to 7 have made room and 8 to 19 remain: twelve lines of more than 5,000 bytes each.
    // Parsing the first line shows that the cut fell between two lines. A change of MaxBytes or of
    // the event's fields can move the 8.
    EXPECT_EQ(Json::Parse(lines.substr(0, lines.find('\n')))["event"], "8");
    EXPECT_THAT(lines, HasSubstr(R"({"event":"19")"));
}

// An event that alone fills the whole file takes the place of all the others; one byte more, and it is left out.
TEST_F(Services, AnEventLargerThanTheWholeFileIsDroppedAndTheOthersStay) {
    const auto logged = [] {
        Files::WaitForBackground();
        return Files::Read(Files::DataPath(AnalyticsFile::FileName)).value_or("");
    };
    PrivacyCore::Instance().SetConsent({.analytics = true});
    Tamblor::TrackCustomEvent("before");
    Restart();
    log.Clear();
    // The launch event carries the cohort, so a name of 70,000 letters makes that one event too
    // large for the file.
    Initialise(fmt::format(R"({{"cohort": "{}"}})", std::string(70'000, 'c')));
    Tamblor::TrackCustomEvent("after");
    std::string lines = logged();
    EXPECT_THAT(lines, testing::StartsWith(R"({"event":"before")"));
    EXPECT_THAT(lines, HasSubstr(R"({"event":"after")"));
    EXPECT_EQ(std::ranges::count(lines, '\n'), 2);
    EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr(R"(dropping the event "launch")")));

    AnalyticsFile file;
    const auto sized = [](std::size_t bytes) {
        // Measures the event with empty padding, which takes 28 bytes, and leaves one byte for the
        // line break. For 100 bytes in all, the padding is 71 letters long.
        const std::string empty = Json(Json::Object{{"event", "big"}, {"padding", ""}}).Dump();
        return Json::Object{{"event", "big"}, {"padding", std::string(bytes - empty.size() - 1, 'x')}};
    };
    log.Clear();
    file.Send(sized(AnalyticsFile::MaxBytes + 1));
    EXPECT_EQ(logged(), lines);
    EXPECT_EQ(log.Problems().size(), 1);
    file.Send(sized(AnalyticsFile::MaxBytes));
    lines = logged();
    EXPECT_EQ(lines.size(), AnalyticsFile::MaxBytes);
    EXPECT_EQ(Json::Parse(lines)["event"], "big");
}

// Such a file could hang the game before its first frame, or be read until the memory runs out. One of the data folder
// is kept aside as damaged; the configuration, which is the player's own, is refused where it is.
TEST_F(Services, AFileThatIsNoPlainFileOrFarTooLargeIsNeverReadWhole) {
    namespace fs = std::filesystem;
    struct Kind {
        const char* name;
        std::function<void(const std::string&)> make;
        std::string problem;
    };
    // Valid JSON with a cohort of its own: had the file been read despite its size, the cohort
    // would be "B" instead of "Default".
    const std::string tooLarge = R"({"cohort":"B","padding":")" + std::string(Files::LargestDataFile, 'x') + "\"}\n";
    const Kind kinds[] = {
        {"far too large", [&](const std::string& path) { std::ofstream(path, std::ios::binary) << tooLarge; },
         fmt::format("is {} bytes, far more than the game writes", tooLarge.size())},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "is not a plain file"},
        {"a link to a device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
         "is not a plain file"},
    };
    const std::string config = folder.Path() + "/remote.json";
    const std::string files[] = {Files::DataPath(AnalyticsFile::FileName), Files::DataPath(PurchaseFile::FileName)};
    PrivacyCore::Instance().SetConsent({.analytics = true});
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Restart();
        for (const std::string& path : files) {
            // A pipe or a link cannot be made where something already exists, and a ".damaged"
            // file of the last round could pass for one of this round.
            fs::remove(path);
            fs::remove(path + ".damaged");
            kind.make(path);
        }
        fs::remove(config);
        kind.make(config);
        // Looks at the link itself; fs::status would follow it and give the type of the device.
        const fs::file_type type = fs::symlink_status(config).type();
        log.Clear();
        Tamblor::Start(config);
        Run::Step(2);
        Tamblor::TrackCustomEvent("after");
        Files::WaitForBackground();

        EXPECT_EQ(Tamblor::GetPlayerCohortName(), "Default");
        // One problem for each of the three files, in no fixed order.
        EXPECT_THAT(log.Problems(),
                    testing::UnorderedElementsAre(HasSubstr(fmt::format("{}: {}", files[0], kind.problem)),
                                                  HasSubstr(fmt::format("{}: {}", files[1], kind.problem)),
                                                  HasSubstr(fmt::format("{}: {}", config, kind.problem))));
        // The same type shows that the file was moved aside as it was and not copied, which for a
        // pipe or an endless device would not end. The analytics then begin a new file with the
        // launch.
        for (const std::string& path : files) EXPECT_EQ(fs::symlink_status(path + ".damaged").type(), type);
        EXPECT_EQ(fs::symlink_status(config).type(), type);
        EXPECT_THAT(Files::Read(files[0]).value_or(""), testing::StartsWith(R"({"event":"launch")"));
    }
}

TEST_F(Services, HouseAdvertisementsSpeakThePlayersLanguage) {
    std::vector<std::string> titles;
    for (const HouseAd& ad : HouseAds::Get().all) {
        for (const std::string& phrase : {ad.title, ad.text}) {
            for (const char* language : {"Chinese", "Japanese"})
                EXPECT_TRUE(Localization::HasPhrase(phrase, language)) << phrase << " in " << language;
        }
        Localization::SetLanguage("Japanese");
        titles.push_back(Localization::Translate(ad.title));
        // Back to English, so that the banner below is first shown in that language and has to
        // change its text while it is on the screen.
        Localization::SetLanguage("English");
    }
    Initialise();
    Tamblor::ShowBanner();
    Localization::SetLanguage("Japanese");
    // Any of the advertisements may be the one on the banner, so its title only has to be among
    // the translated ones.
    EXPECT_THAT(titles, Contains(Widgets::TextOf("banner.title")));
}

TEST_F(Services, OnlyAClickOnTheLinkOpensItAndOnlyAWebAddress) {
    Text& text = ui::Label(ui::Page("page", ui::Order::Sheet), "terms.text", {.size = {500, 40}});
    text.SetText("Some words <link=file:///etc/passwd>and a link</link> and words");
    text.Object().Add<HyperLinkOpener>();
    // Both points lie inside the label, which reaches 250 to each side and 20 up and down, but
    // next to the link's own letters.
    EXPECT_EQ(text.LinkAt(Screen::Size() / 2 + Vec2{120, 0}), std::nullopt);
    EXPECT_EQ(text.LinkAt(Screen::Size() / 2 + Vec2{0, 19}), std::nullopt);

    Tap("terms.text");
    // The message proves both halves: the tap did hit the link, and an address that is not on the
    // web was refused.
    EXPECT_THAT(log.Problems(), ElementsAre("Could not open the link file:///etc/passwd"));
}

}  // namespace
}  // namespace frelm
