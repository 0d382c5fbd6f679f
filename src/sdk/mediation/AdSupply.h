#pragma once

#include <map>
#include <memory>

#include "sdk/mediation/IMediationAdapter.h"
#include "sdk/mediation/MediationConfig.h"

namespace frelm {

// Gets the ads manager its advertisements from the run's mediation, and reports the life of each to the analytics.
// Main thread only.
class AdSupply {
public:
    // Chooses the mediation and starts the publisher's own network behind it. Until then nothing loads.
    void Start(const MediationConfig* config, AdConsent consent);
    void SetConsent(AdConsent consent);
    const IMediationAdapter* Adapter() const { return _adapter.get(); }

    // Asks the mediation, unless one is loaded already; says whether one is now.
    bool Load(AdFormat format);
    bool IsLoaded(AdFormat format) const { return _loaded.contains(format); }

    // Showing uses up the loaded one, which must be there.
    AdInfo Show(AdFormat format);
    void Click(AdFormat format);
    void Close(AdFormat format, bool rewardGranted);

private:
    struct Showing {
        AdInfo ad;
        double since;
    };

    std::unique_ptr<IMediationAdapter> _adapter;
    std::map<AdFormat, AdInfo> _loaded;
    std::map<AdFormat, Showing> _showing;
};

}  // namespace frelm
