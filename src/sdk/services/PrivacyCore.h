#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Event.h"

namespace frelm {

// Neither is given until the player gives it.
struct Consent {
    bool ads = false;
    bool analytics = false;
};

// Lets the player give and withdraw consent.
class IConsentForm {
public:
    virtual ~IConsentForm() = default;
    virtual void Open(Consent current, std::function<void(Consent)> changed, std::function<void()> closed) = 0;
};

class PrivacyCore {
public:
    Event<Consent> ConsentChanged;
    std::unique_ptr<IConsentForm> form;

    PrivacyCore();
    static PrivacyCore& Instance();

    static Consent StoredConsent();
    static bool IsCcpaApplicable();
    void SetConsent(Consent consent);

    void OpenPrivacySettings(std::function<void()> onClosed);
};

}  // namespace frelm
