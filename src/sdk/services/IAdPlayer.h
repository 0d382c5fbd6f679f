#pragma once

#include <functional>
#include <string>

#include "sdk/analytics/AnalyticsRecords.h"

namespace frelm {

// Puts advertisements on the screen.
class IAdPlayer {
public:
    struct Listener {
        std::function<void()> clicked;
        std::function<void(bool watchedToTheEnd)> closed;  // exactly once
    };

    virtual ~IAdPlayer() = default;

    virtual void ShowFullScreen(AdFormat format, const std::string& creativeId, Listener listener) = 0;
    virtual void ShowBanner(const std::string& creativeId) = 0;
    virtual void HideBanner() = 0;
    // In canvas units.
    virtual float BannerHeight() const = 0;
};

}  // namespace frelm
