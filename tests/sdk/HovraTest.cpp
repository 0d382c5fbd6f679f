/*
 * Drives the ad SDK layer with a recording platform in place of the real one: starting it,
 * logging, reading values, and turning forwarded JSON events into callbacks. Events enter through
 * HandleEventBackgroundCallback; the impression events reach subscribers during that call, while
 * the others are queued until Run::Step runs with a HovraEventExecutor in place. Tests that expect
 * queued callbacks therefore call InitializeIfNeeded first.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "sdk/hovra/HovraEventExecutor.h"
#include "sdk/hovra/HovraLogger.h"
#include "sdk/hovra/HovraPreferences.h"
#include "sdk/hovra/HovraSdkCallbacks.h"
#include "sdk/hovra/HovraSdkUtils.h"
#include "sdk/utilities/MainThreadExecutor.h"
#include "support/EngineTest.h"
#include "support/RecordingPlatform.h"

namespace frelm {
namespace {

using namespace Zarquen::HOVRA::Internal;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Mode = HovraSdkInitializationMode;

using Hovra = EngineTest;

void Receive(const std::string& name) {
    HovraSdkBase::HandleEventBackgroundCallback(R"({"name": ")" + name + R"("})");
}

TEST_F(Hovra, ASecondInitialisationRepeatsTheConsentAndStartsNothing) {
    auto& platform = RecordingPlatform::Install();
    Preferences::SetInt(HovraPreferences::TEST_ADS_KEY, 2);
    HovraPreferences::SetDebugModeEnabled(true);

    HovraSdk::Initialize(Mode::Standalone, false, true, {{"z", "1"}, {"a", "2"}});
    // The exchange empties the record, so the second check sees only what the second call sent.
    // The extra values come in the order given, z before a.
    EXPECT_THAT(std::exchange(platform.calls, {}),
                ElementsAre("consent=false", "doNotSell=true", "enable_self_attribution_tracking=true", "z=1", "a=2",
                            "test=false", "debug=true", "start"));

    HovraSdk::Initialize(Mode::Standalone, true, true);
    EXPECT_THAT(platform.calls,
                ElementsAre("consent=true", "doNotSell=false", "enable_self_attribution_tracking=true"));
    EXPECT_EQ(platform.signals.size(), 1);
    EXPECT_EQ(Scenes::FindAll<HovraEventExecutor>().size(), 1);
}

TEST_F(Hovra, BehindAMediationNothingIsStarted) {
    RecordingPlatform::Install();
    HovraSdk::Initialize(Mode::WithMediation, false, false);
    HovraSdk::Initialize(Mode::Standalone, false, false);
    EXPECT_FALSE(HovraSdk::IsSdkInitialized());
    EXPECT_THAT(Scenes::Roots(), IsEmpty());
}

TEST_F(Hovra, AFailedStartIsLoggedAndNotTriedAgain) {
    RecordingPlatform::Install().failsToStart = true;
    for (int i = 0; i < 2; ++i) HovraSdk::Initialize(Mode::Standalone, false, false);
    // Two calls, one line: the second must not try the failing start again.
    EXPECT_THAT(log.Problems(), ElementsAre("[HovraSdk] HovraSdkInitializer initialization failed: no network"));
}

TEST_F(Hovra, TheLoggerDropsLinesAboveItsLevel) {
    using enum HovraLogger::LogLevel;
    // Each level lets through its own lines and graver ones: Warning passes two of the three, None
    // passes nothing.
    for (const auto& [level, lines] : {std::pair(Debug, 3), {Warning, 2}, {Error, 1}, {None, 0}}) {
        log.Clear();
        HovraLogger::SetCurrentLogLevel(level);
        for (const auto line : {Debug, Warning, Error}) HovraLogger::Log("line", line);
        EXPECT_EQ(log.Count("[HovraSdk] line"), lines);
        // A debug line is no problem, so at Debug three lines make two problems.
        EXPECT_EQ(log.Problems().size(), std::min(lines, 2));
    }
}

TEST_F(Hovra, EachNameRaisesItsOwnEvent) {
    std::vector<std::string> heard;
    const auto listen = [&heard](auto& event, const std::string& name) {
        // The name is captured by value, as the parameter may be gone when the event is raised.
        event.Add([&heard, name](const auto&...) { heard.push_back(name); });
        return name;
    };
    const auto listenToAll = [&](auto& events, const std::string& prefix) {
        return std::vector{listen(events.OnAdImpression, prefix + "ImpressionEvent"),
                           listen(events.OnAdLoaded, prefix + "LoadedEvent"),
                           listen(events.OnAdLoadFailed, prefix + "LoadFailedEvent"),
                           listen(events.OnAdDisplayed, prefix + "DisplayedEvent"),
                           listen(events.OnAdClicked, prefix + "ClickedEvent"),
                           listen(events.OnAdHidden, prefix + "HiddenEvent")};
    };
    HovraEventExecutor::InitializeIfNeeded();
    for (const auto& names : {listenToAll(HovraSdkCallbacks::Interstitial(), "OnInterstitial"),
                              listenToAll(HovraSdkCallbacks::Rewarded(), "OnRewardedAd")}) {
        heard.clear();
        for (const std::string& name : names) Receive(name);
        // Only the impression, the first in the list, is heard before the step; the other five
        // wait in the queue and then come in the order they were sent.
        EXPECT_THAT(heard, ElementsAre(names.front()));
        Run::Step();
        EXPECT_EQ(heard, names);
    }
    EXPECT_TRUE(
        log.Contains("Invoking event: OnRewardedAdHiddenEvent. Params: True, [HovraAdInfo: "
                     "name=OnRewardedAdHiddenEvent, id=, adFormat=, revenue=0, creativeId=]"));
}

TEST_F(Hovra, ValuesAreReadLeniently) {
    const auto event = [](const std::string& value) { return Json::Parse(R"({"v": )" + value + "}"); };
    // -1 is the fallback, so it marks what is refused: 7.5 is not whole and 1e12 exceeds an int,
    // while blanks, thousands commas, 7.0, and brackets or a trailing minus for a negative are
    // accepted.
    const std::pair<const char*, int> wholes[] = {
        {"7", 7},     {R"("7")", 7}, {R"(" 1,200 ")", 1200}, {"\"(5)\"", -5},  {R"("5-")", -5},
        {"7.0", 7},   {"7.5", -1},   {"1e12", -1},           {R"("--7")", -1}, {R"("nan")", -1},
        {"true", -1}, {"null", -1},  {R"("-")", -1}};
    for (const auto& [text, expected] : wholes)
        EXPECT_EQ(HovraSdkUtils::GetIntFromDictionary(event(text), "v", -1), expected) << text;
    for (const char* text : {"0.25", R"("0.25")", R"("+2.5e-1")"})
        EXPECT_EQ(HovraSdkUtils::GetDoubleFromDictionary(event(text), "v", 0), 0.25) << text;

    EXPECT_TRUE(HovraSdkUtils::GetBoolFromDictionary(event(R"(" TRUE ")"), "v", false));
    EXPECT_FALSE(HovraSdkUtils::GetBoolFromDictionary(event("false"), "v", true));
    EXPECT_FALSE(HovraSdkUtils::GetBoolFromDictionary(event("1"), "v", false));
    // A missing code reads as -1, and a number is accepted as the message's text.
    EXPECT_EQ(HovraErrorInfo(Json::Parse(R"({"errorMessage": 12})")).ToString(), "[ErrorInfo code: -1, message: 12]");
}

TEST_F(Hovra, BadEventsAreLoggedAndRaiseNothing) {
    const std::pair<std::string, const char*> cases[] = {
        {"null", "Failed to forward event due to invalid event data"},
        {"[]", "Failed to forward event due to invalid event data"},
        {"{}", "Event name is missing in the forwarded event data"},
        {R"({"name": "oninterstitialloadedevent"})", "Unknown HOVRA Ads event fired: oninterstitialloadedevent"},
        {R"({"name": )", "Publisher callback execution failed: not JSON"},
        {std::string(50'000, '['), "Publisher callback execution failed: nested too deeply"},
        {R"({"name": "OnInterstitialImpressionEvent"})" + std::string(100'000, ' '), "bytes long"},
    };
    // The last case names this very event, so its length must be refused before anything is
    // raised.
    HovraSdkCallbacks::Interstitial().OnAdImpression.Add([](const HovraAdInfo&) { FAIL(); });
    for (const auto& [text, line] : cases) {
        log.Clear();
        // An exception that left the callback would end the program, as it runs in a thread of its
        // own. Joining first lets the log be read without a race.
        std::thread([&text = text] { HovraSdkBase::HandleEventBackgroundCallback(text); }).join();
        EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr(line)));
    }
}

TEST_F(Hovra, SixSubscribersDrawAWarningAndAreAllCalled) {
    auto& event = HovraSdkCallbacks::Rewarded().OnAdImpression;
    int calls = 0;
    SubscriptionId last = 0;
    for (int i = 1; i <= 6; ++i)
        last = event.Add([&calls](const HovraAdInfo&) { ++calls; }, "Handler" + std::to_string(i));
    Receive("OnRewardedAdImpressionEvent");
    event.Remove(last);
    Receive("OnRewardedAdImpressionEvent");

    // Six calls for the first event and five after the removal.
    EXPECT_EQ(calls, 11);
    EXPECT_THAT(log.Problems(), ElementsAre("[HovraSdk] Event Handler6 has too many subscribers (>5)"));
}

TEST_F(Hovra, CallbacksWaitForAnExecutorAndSurviveEachOthersFailures) {
    std::string order;
    // No executor exists yet, so these wait; the one that throws must not keep the later ones from
    // running.
    HovraEventExecutor::ExecuteOnMainThread([] { throw std::runtime_error("broken"); });
    HovraEventExecutor::ExecuteOnMainThread(nullptr);
    HovraEventExecutor::ExecuteOnMainThread([&order] {
        order += 'a';
        HovraEventExecutor::ExecuteOnMainThread([&order] { order += 'b'; });
    });
    Run::Step();
    EXPECT_EQ(order, "");

    HovraEventExecutor::InitializeIfNeeded();
    Run::Step();
    // The callback that adds b was queued while a ran, so it is left for the next step.
    EXPECT_EQ(order, "a");
    EXPECT_THAT(log.Problems(), ElementsAre("[HovraEventExecutor] Exception during event execution: broken"));

    Scenes::FindAll<HovraEventExecutor>().front()->SetEnabled(false);
    // With that executor disabled, this call must see to it that the queue is served again.
    HovraEventExecutor::InitializeIfNeeded();
    Run::Step();
    EXPECT_EQ(order, "ab");
}

TEST_F(Hovra, NothingFromOtherThreadsIsLostOrRunOffTheMainThread) {
    constexpr int Threads = 4;
    constexpr int Each = 300;
    int calls = 0;
    // A call on another thread adds nothing, so the total at the end falls short if one happens.
    const auto count = [&calls](const auto&...) { calls += Run::IsMainThread() ? 1 : 0; };
    HovraSdkCallbacks::Interstitial().OnAdLoaded.Add(count);
    HovraEventExecutor::InitializeIfNeeded();
    MainThreadExecutor::Execute(count);
    // No step has run yet: on the main thread Execute calls at once.
    EXPECT_EQ(std::exchange(calls, 0), 1);
    {
        std::vector<std::jthread> threads(Threads);
        for (auto& thread : threads) {
            thread = std::jthread([&count] {
                for (int i = 0; i < Each; ++i) {
                    Receive("OnInterstitialLoadedEvent");
                    MainThreadExecutor::Execute(count);
                }
            });
        }
        // Steps while the threads may still be sending; the block's end joins them, and the step
        // after it takes what is left.
        Run::Step(200);
    }
    Run::Step();
    // Two callbacks for each of 300 rounds in 4 threads: 2400.
    EXPECT_EQ(calls, 2 * Threads * Each);
}

}  // namespace
}  // namespace frelm
