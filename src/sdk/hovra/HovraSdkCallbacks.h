#pragma once

#include <string_view>

#include "sdk/hovra/HovraAdInfo.h"
#include "sdk/utilities/SharedEvent.h"

// The native plugin's events. An impression is raised at once on the plugin's thread; the others on the main thread, in
// the order in which they came, to those who were subscribed when they came.
namespace frelm::Zarquen::HOVRA::HovraSdkCallbacks {

struct AdEvents {
    SharedEvent<const HovraAdInfo&> OnAdLoaded;
    SharedEvent<const HovraErrorInfo&> OnAdLoadFailed;
    SharedEvent<const HovraAdInfo&> OnAdDisplayed;
    SharedEvent<const HovraAdInfo&> OnAdClicked;
    SharedEvent<const HovraAdInfo&> OnAdImpression;
};

struct InterstitialEvents : AdEvents {
    SharedEvent<const HovraAdInfo&> OnAdHidden;
};

struct RewardedEvents : AdEvents {
    SharedEvent<bool, const HovraAdInfo&> OnAdHidden;  // with whether the reward was earned
};

SharedEvent<bool>& OnSdkInitialized();
InterstitialEvents& Interstitial();
RewardedEvents& Rewarded();

// Any thread. Throws a DataError for text that is not JSON, far too long or too deeply nested.
void ForwardEvent(std::string_view eventPropsStr);

}  // namespace frelm::Zarquen::HOVRA::HovraSdkCallbacks

namespace frelm {
namespace HovraSdkCallbacks = Zarquen::HOVRA::HovraSdkCallbacks;
}  // namespace frelm
