#pragma once

#include "sdk/services/PrivacyCore.h"

namespace frelm {

// A sheet with a switch for each kind of consent, which takes effect as it is turned.
class PrivacyScreen final : public IConsentForm {
public:
    void Open(Consent current, std::function<void(Consent)> changed, std::function<void()> closed) override;
};

}  // namespace frelm
