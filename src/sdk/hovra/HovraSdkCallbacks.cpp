/*
 * Turns the native plugin's JSON events into typed calls to subscribers. ForwardEvent checks and
 * parses the text and picks the event by its name; Raise then copies the subscribers and either
 * queues the call for the main thread or makes it at once. The events live in the run's shared
 * state, so the accessors and ForwardEvent reach the same lists.
 */
#include "sdk/hovra/HovraSdkCallbacks.h"

#include <fmt/core.h>

#include "engine/scene/Run.h"
#include "sdk/hovra/HovraEventExecutor.h"
#include "sdk/hovra/HovraLogger.h"
#include "sdk/hovra/HovraSdkUtils.h"

namespace frelm::Zarquen::HOVRA::HovraSdkCallbacks {
namespace {

using namespace Internal::HovraSdkUtils;

// Checked before parsing: 65,536 bytes pass, and one more throws.
constexpr std::size_t MaxEventBytes = 64 * 1024;
// Exceeding this only logs a warning; a sixth subscriber is still called.
constexpr std::size_t MaxSubscribers = 5;

// Main waits for the executor's next update. Native runs at once, on the thread that forwarded the
// event.
enum class Thread { Main, Native };

struct Events {
    SharedEvent<bool> initialized;
    InterstitialEvents interstitial;
    RewardedEvents rewarded;
};

void LogInvocation(const std::string& name, bool rewardUser, const HovraAdInfo& ad) {
    HovraLogger::LogDebug(
        fmt::format("Invoking event: {}. Params: {}, {}", name, ToInvariantString(rewardUser), ad.ToString()));
}

// Without subscribers it does nothing and logs nothing. The subscribers are called in one loop, so
// an exception from one of them keeps the later ones from being called.
template <class Event, class... Payload>
void Raise(const Event& event, const std::string& name, Thread thread, Payload... payload) {
    const auto subscribers = event.Subscribers();
    if (subscribers.empty()) return;
    if (subscribers.size() > MaxSubscribers) {
        const std::string& last = subscribers.back().name;
        // Names the newest subscriber, or the event if that subscriber has no name.
        HovraLogger::LogWarning(
            fmt::format("Event {} has too many subscribers (>{})", last.empty() ? name : last, MaxSubscribers));
    }
    // Two payload values occur only for the rewarded hidden event: the reward flag and the ad.
    if constexpr (sizeof...(Payload) == 2) LogInvocation(name, payload...);

    // Everything is captured by copy, as the call may run after this function and the parsed event
    // are gone. Someone who unsubscribes in between is still called.
    const auto call = [subscribers, payload...] {
        for (const auto& subscriber : subscribers) subscriber.callback(payload...);
    };
    if (thread == Thread::Main) return Internal::HovraEventExecutor::ExecuteOnMainThread(call);
    HovraLogger::Guard(fmt::format("Error in event: {}, ", name), call);
}

// False when the name is none of those that both formats have.
bool RaiseAdEvent(const AdEvents& events, const std::string& prefix, const std::string& name, const Json& props) {
    if (name == prefix + "LoadedEvent") {
        Raise(events.OnAdLoaded, name, Thread::Main, HovraAdInfo(props));
    } else if (name == prefix + "LoadFailedEvent") {
        Raise(events.OnAdLoadFailed, name, Thread::Main, HovraErrorInfo(props));
    } else if (name == prefix + "DisplayedEvent") {
        Raise(events.OnAdDisplayed, name, Thread::Main, HovraAdInfo(props));
    } else if (name == prefix + "ClickedEvent") {
        Raise(events.OnAdClicked, name, Thread::Main, HovraAdInfo(props));
    } else if (name == prefix + "ImpressionEvent") {
        // Subscribers to impressions run on the forwarding thread, so they must not assume that it
        // is the main one.
        Raise(events.OnAdImpression, name, Thread::Native, HovraAdInfo(props));
    } else {
        return false;
    }
    return true;
}

}  // namespace

SharedEvent<bool>& OnSdkInitialized() {
    return Run::SharedState<Events>().initialized;
}

InterstitialEvents& Interstitial() {
    return Run::SharedState<Events>().interstitial;
}

RewardedEvents& Rewarded() {
    return Run::SharedState<Events>().rewarded;
}

void ForwardEvent(std::string_view eventPropsStr) {
    if (eventPropsStr.size() > MaxEventBytes)
        throw DataError(fmt::format("the event is {} bytes long", eventPropsStr.size()));
    const Json props = Json::Parse(eventPropsStr);
    // Catches text that is valid JSON but no object, such as "[1]".
    if (!props.If<Json::Object>()) return HovraLogger::LogError("Failed to forward event due to invalid event data");

    const std::string name = GetStringFromDictionary(props, "name");
    if (name.empty()) {
        HovraLogger::LogError("Event name is missing in the forwarded event data");
    } else if (name == "OnSdkInitializedEvent") {
        Raise(OnSdkInitialized(), name, Thread::Main, GetBoolFromDictionary(props, "isSuccessfullyInitialized", false));
    } else if (name == "OnInterstitialHiddenEvent") {
        // Hidden events are handled here and not in RaiseAdEvent, because the rewarded one carries
        // an extra flag.
        Raise(Interstitial().OnAdHidden, name, Thread::Main, HovraAdInfo(props));
    } else if (name == "OnRewardedAdHiddenEvent") {
        // The user counts as rewarded unless the event says otherwise.
        Raise(Rewarded().OnAdHidden, name, Thread::Main, GetBoolFromDictionary(props, "rewardUser", true),
              HovraAdInfo(props));
    } else if (!RaiseAdEvent(Interstitial(), "OnInterstitial", name, props) &&
               !RaiseAdEvent(Rewarded(), "OnRewardedAd", name, props)) {
        // Reached only when neither format knows the name. "OnRewardedAdClickedEvent", for
        // example, fails the interstitial prefix and is then raised by the second call.
        HovraLogger::LogWarning("Unknown HOVRA Ads event fired: " + name);
    }
}

}  // namespace frelm::Zarquen::HOVRA::HovraSdkCallbacks
