/*
 * Lets the settings asset decide which adapter is built: MediationSettings turns a class name into
 * an instantiator and calls it once its mediation is chosen, so the mediations that are not chosen
 * build no adapter.
 */
#pragma once

#include <memory>

#include "sdk/mediation/IMediationAdapter.h"

namespace frelm::Zarquen::Ads::Mediation {

class MediationInstantiatorBase {
public:
    // MediationData deletes its instantiator through a pointer to this base.
    virtual ~MediationInstantiatorBase() = default;
    virtual std::unique_ptr<IMediationAdapter> CreateMediationAdapter() const = 0;
};

class FakeMediationInstanciator final : public MediationInstantiatorBase {
public:
    std::unique_ptr<IMediationAdapter> CreateMediationAdapter() const override;
};

class MaxMediationInstanciator final : public MediationInstantiatorBase {
public:
    std::unique_ptr<IMediationAdapter> CreateMediationAdapter() const override;
};

class AdMobMediationInstanciator final : public MediationInstantiatorBase {
public:
    // Throws a DataError when its settings are missing.
    std::unique_ptr<IMediationAdapter> CreateMediationAdapter() const override;
};

}  // namespace frelm::Zarquen::Ads::Mediation
