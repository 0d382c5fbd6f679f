#pragma once

#include <optional>
#include <string>

#include "sdk/analytics/AnalyticsRecords.h"
#include "sdk/mediation/MediationType.h"

namespace frelm::Zarquen::Ads::Mediation {

struct AdConsent {
    bool granted = false;
    bool isCcpaApplicable = false;
};

// An advertisement that a network offers.
struct Creative {
    std::string network;
    std::string id;
    double cpm = 0;
};

// Where advertisements come from.
class IMediationAdapter {
public:
    virtual ~IMediationAdapter() = default;

    virtual MediationType Type() const = 0;
    // Starts the publisher's own network behind this mediation.
    virtual void Initialize(AdConsent consent);
    // Nothing when no network has one to show.
    virtual std::optional<Creative> Load(AdFormat format) = 0;
};

}  // namespace frelm::Zarquen::Ads::Mediation

namespace frelm {
using Zarquen::Ads::Mediation::AdConsent;
using Zarquen::Ads::Mediation::IMediationAdapter;
}  // namespace frelm
