/*
 * Shows the no-ads offer, either on request or by the remote schedule at session start. Both ways
 * meet in ShowPopupInternal, which hides the banner until CloseButton brings it back. Only a
 * scheduled opening is recorded, so opening the popup by hand does not put off the next one.
 */
#include "game/offers/NoAdsPopup.h"

#include "engine/platform/Clock.h"
#include "engine/ui/Controls.h"
#include "game/offers/NoAdsData.h"
#include "game/offers/PurchaseManager.h"
#include "sdk/Tamblor.h"
#include "sdk/utilities/ZarquenSettings.h"

namespace frelm {

void NoAdsPopup::OnCreate() {
    references.buyNoAdsButton->Clicked.Subscribe(*this, [this] { BuyNoAds(); });
    references.closeButton->Clicked.Subscribe(*this, [this] { CloseButton(); });
    references.container->SetActive(false);
}

void NoAdsPopup::ShowPopup() {
    if (_remoteConfigsLoader->NoAdsConfig.IsEnabled) {
        ShowPopupInternal(false);
    } else {
        BuyNoAds();
    }
}

void NoAdsPopup::ShowPopupOnSessionStart() {
    // The flag is set before the checks, so a call that finds the popup not due uses up the
    // attempt as well.
    if (std::exchange(_hasBeenTryingToAutoOpenThisSession, true)) return;
    if (!Tamblor::IsPremium() && IsDue(_remoteConfigsLoader->NoAdsConfig)) ShowPopupInternal(true);
}

bool NoAdsPopup::IsDue(const NoAdsConfig& config) const {
    const int session = _coreData->SessionNumber();
    if (!config.IsEnabled || !config.ShowPopupOnStart || session < config.StartShowingFromSessionNumber) return false;
    // The first eligible session ignores both intervals.
    if (session == config.StartShowingFromSessionNumber) return true;

    // With an interval of 3 and a last showing in session 4, session 7 is due: 7 - 4 = 3.
    const std::int64_t sessions = std::int64_t{session} - _noAdsData->GetLastShowSessionNumber();
    // Compares UTC day numbers, not elapsed hours: from 23:00 to 01:00 the next day counts as one
    // day.
    const std::int64_t days = Clock::UtcNow() / Clock::Day - _noAdsData->GetLastPopupShowDate() / Clock::Day;
    return (config.UseSessionInterval && sessions >= config.ShowPopupSessionInterval) ||
           (config.UseDaysInterval && days >= config.ShowPopupDaysInterval);
}

void NoAdsPopup::ShowPopupInternal(bool forcedOpen) {
    references.container->SetActive(true);
    Tamblor::HideBanner();

    const ZarquenSettings* settings = ZarquenSettings::Get();
    const auto product = settings ? Tamblor::GetProduct(settings->NoAdsBundleId) : std::nullopt;
    // Without settings or a product the price stays blank, and the button still works.
    references.buyButtonText->SetText(product ? product->localizedPrice : "");

    if (!forcedOpen) return;
    _noAdsData->SetLastShowSessionNumber(_coreData->SessionNumber());
    _noAdsData->SetLastPopupShowDate(Clock::UtcNow());
}

void NoAdsPopup::BuyNoAds() {
    PurchaseManager::Instance->BuyNoAds();
}

void NoAdsPopup::CloseButton() {
    references.container->SetActive(false);
    Tamblor::ShowBanner();
}

}  // namespace frelm
