/*
 * Binds the services that the offers get through Injected fields; the popup and the rewarded ad
 * are built from templates, the rest from their type alone.
 */
#include "game/offers/CoreInstaller.h"

#include "game/config/RemoteConfigsLoader.h"
#include "game/offers/NoAdsData.h"
#include "game/offers/NoAdsPopup.h"
#include "game/offers/RewardedIS.h"

namespace frelm {

void CoreInstaller::InstallBindings(InjectionContainer& container) {
    container.Bind<RemoteConfigsLoader>();
    container.Bind<Morvessa::Core::CoreData>();
    container.Bind<ReferencesHolder>();
    container.BindFromTemplate<NoAdsPopup>(_noAdsPopup);
    container.Bind<NoAdsData>();
    container.BindFromTemplate<RewardedIS>(_rewardedIs);
}

}  // namespace frelm
