/*
 * Each instantiator makes one kind of adapter and gives it to the caller to own. Only the AdMob
 * one needs data: it joins its settings asset with the remote AdMobConfig, where sizes below 1
 * leave the adapter its default.
 */
#include "sdk/mediation/MediationInstantiators.h"

#include <fmt/core.h>

#include "sdk/Tamblor.h"
#include "sdk/mediation/AdsMediationSettings.h"
#include "sdk/mediation/MediationAdapters.h"

namespace frelm::Zarquen::Ads::Mediation {

std::unique_ptr<IMediationAdapter> FakeMediationInstanciator::CreateMediationAdapter() const {
    return std::make_unique<FakeMediationAdapter>();
}

std::unique_ptr<IMediationAdapter> MaxMediationInstanciator::CreateMediationAdapter() const {
    return std::make_unique<MaxMediationAdapter>();
}

std::unique_ptr<IMediationAdapter> AdMobMediationInstanciator::CreateMediationAdapter() const {
    const AdMobSettings* settings = AdsMediationSettings<AdMobSettings>::Get();
    // The adapter takes the settings by reference, so a null pointer has to be stopped here.
    if (!settings)
        throw DataError(fmt::format("the asset {}{}.json is missing", RESOURCES_PATH, AdMobSettings::ASSET_NAME));
    return std::make_unique<AdMobMediationAdapter>(*settings, Tamblor::GetItemOrDefault<AdMobConfig>());
}

}  // namespace frelm::Zarquen::Ads::Mediation
