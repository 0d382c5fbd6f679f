/*
 * Runs the SDK against a plugin in a Java virtual machine and checks what crosses the border in
 * both directions. Calls go down through HovraSdk and are read back from LogSdkStateSnapshot;
 * events come up from the plugin and reach the HovraSdkCallbacks. Impressions are heard on Java's
 * thread, while the other events wait for the next Run::Step. The fixture resets the plugin before
 * each test, so that one test's record does not show in the next.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "sdk/hovra/HovraPreferences.h"
#include "sdk/hovra/HovraSdk.h"
#include "sdk/hovra/HovraSdkAndroid.h"
#include "sdk/hovra/HovraSdkCallbacks.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class JavaBridge : public EngineTest {
protected:
    void SetUp() override {
#ifdef FRELM_TEST_PLUGIN
        Java::Start(FRELM_TEST_PLUGIN);
        plugin.emplace("io.zarquen.hovra.HovraNativePlugin");
        plugin->CallStatic("reset");
#else
        // Skipping in SetUp keeps the test body from running, so the bodies may use plugin without
        // asking whether it holds a value.
        GTEST_SKIP() << "built without a Java development kit";
#endif
    }

    static void StartPlugin() {
        HovraSdk::Initialize(HovraSdkInitializationMode::Standalone, false, true);
    }

    std::optional<Java::Class> plugin;
};

TEST_F(JavaBridge, EverySettingReachesThePluginInOrder) {
    HovraPreferences::SetDebugModeEnabled(true);
    EXPECT_FALSE(HovraSdk::IsSdkInitialized());
    StartPlugin();
    // Set after the start, so the signal must stand below "initialize" in the record. The planet
    // lies outside the Basic Multilingual Plane: Java holds it as a surrogate pair, which JNI's
    // modified UTF-8 writes differently from plain UTF-8.
    HovraSdk::SetPublisherSignal("mood", "é🪐");

    EXPECT_TRUE(HovraSdk::IsSdkInitialized());
    EXPECT_EQ(HovraSdk::LogSdkStateSnapshot(), "signals " + *HovraSdk::LogSdkDebugInfo() + R"(
consent false
doNotSell true
parameter enable_self_attribution_tracking=true
test false
verbose true
parameter diagnostic_sampling_percentage=100
initialize
signal mood=é🪐
)");
    // Reading the snapshot empties it, so a second reading without calls in between has nothing to
    // give.
    EXPECT_EQ(HovraSdk::LogSdkStateSnapshot(), std::nullopt);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(JavaBridge, ImpressionsComeOnJavasThreadAndTheRestInTheNextFrame) {
    std::vector<std::string> heard;
    std::atomic<double> revenueOffThread = 0;
    HovraSdkCallbacks::OnSdkInitialized().Add([&](bool success) { heard.emplace_back(success ? "up" : "down"); });
    HovraSdkCallbacks::Interstitial().OnAdLoaded.Add([&](const HovraAdInfo& ad) { heard.push_back(ad.CreativeId); });
    HovraSdkCallbacks::Rewarded().OnAdHidden.Add(
        [&](bool paid, const HovraAdInfo&) { heard.emplace_back(paid ? "paid" : "unpaid"); });
    HovraSdkCallbacks::Interstitial().OnAdImpression.Add([&](const HovraAdInfo& ad) {
        // Stores the revenue only when off the main thread, so the 0.25 below proves both the
        // delivery and the thread. The variable is atomic because two threads touch it.
        if (!Run::IsMainThread()) revenueOffThread = ad.Revenue;
    });
    StartPlugin();

    HovraSdk::LoadInterstitial();
    EXPECT_TRUE(HovraSdk::IsInterstitialReady());
    EXPECT_FALSE(HovraSdk::IsRewardedAdReady());
    HovraSdk::ShowInterstitial();
    HovraSdk::LoadRewardedAd();
    EXPECT_FALSE(HovraSdk::IsInterstitialReady());
    EXPECT_TRUE(HovraSdk::IsRewardedAdReady());
    HovraSdk::ShowRewardedAd();
    plugin->CallStatic("finishSending");

    EXPECT_EQ(revenueOffThread, 0.25);
    EXPECT_THAT(heard, IsEmpty());
    Run::Step();
    EXPECT_THAT(heard, ElementsAre("up", "é🪐", "unpaid"));
}

TEST_F(JavaBridge, BadEventsFromJavaAreLoggedAndDropped) {
    StartPlugin();
    // An unclosed object, 30,000 nested arrays that could exhaust a recursive parser's stack, and
    // an object behind five million spaces. With the null below that makes four events, and one
    // logged failure for each.
    for (const std::string& event : {std::string("{"), std::string(30'000, '['), std::string(5'000'000, ' ') + "{}"}) {
        plugin->CallStatic("send", {event});
    }
    plugin->CallStatic("sendNull");
    plugin->CallStatic("finishSending");
    EXPECT_EQ(log.Count("Publisher callback execution failed: "), 4);
}

TEST_F(JavaBridge, EventsThatOutlastTheRunAreDropped) {
    const std::string impression = R"({"name": "OnInterstitialImpressionEvent"})";
    StartPlugin();
    for (int i = 0; i < 2000; ++i) plugin->CallStatic("send", {impression});
    Restart();

    std::atomic<int> heard = 0;
    HovraSdkCallbacks::Interstitial().OnAdImpression.Add([&](const HovraAdInfo&) { ++heard; });
    // The new run has a listener but has not started the plugin, so this event must be dropped
    // like those left over from the old run.
    plugin->CallStatic("send", {impression});
    plugin->CallStatic("finishSending");
    EXPECT_EQ(heard, 0);
}

TEST_F(JavaBridge, AnyThreadMayCallAndJavasExceptionsBecomeErrors) {
    HovraSdk::Instance();
    // Java did not start this thread, so it has to be attached to the virtual machine before it
    // can call into it.
    std::thread([] { HovraSdk::SetPublisherSignals("{}"); }).join();
    EXPECT_EQ(HovraSdk::LogSdkStateSnapshot(), "signals {}\n");

    EXPECT_THAT([] { HovraSdk::SetSdkParameter("", "x"); },
                testing::ThrowsMessage<Java::Error>(HasSubstr("a parameter needs a key")));
    EXPECT_THROW(plugin->CallStatic("setTestMode"), Java::Error);
    EXPECT_FALSE(HovraSdk::IsSdkInitialized());
}

TEST_F(JavaBridge, AMissingClassIsLoggedAndThenDoesNothing) {
    HovraSdk::Instance().platformSdk = std::make_unique<Zarquen::HOVRA::Internal::HovraSdkAndroid>("io.elsewhere");
    StartPlugin();
    HovraSdk::LoadInterstitial();

    EXPECT_FALSE(HovraSdk::IsInterstitialReady());
    EXPECT_EQ(HovraSdk::LogSdkStateSnapshot(), std::nullopt);
    // One problem for each of the two classes, although several calls were made: the later ones do
    // nothing and log nothing.
    EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr("HovraNativePlugin"), HasSubstr("HovraNativeCallback")));
}

}  // namespace
}  // namespace frelm
