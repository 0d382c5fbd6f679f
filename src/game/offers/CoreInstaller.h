/*
 * Carries two templates from construction until the container asks for the bindings.
 */
#pragma once

#include "engine/scene/Injection.h"

namespace frelm {

// Declares the run's injected services.
class CoreInstaller : public Installer {
public:
    CoreInstaller(Template noAdsPopup, Template rewardedIs)
        : _noAdsPopup(std::move(noAdsPopup)), _rewardedIs(std::move(rewardedIs)) {}

    void InstallBindings(InjectionContainer& container) override;

private:
    Template _noAdsPopup;
    Template _rewardedIs;
};

}  // namespace frelm
