#pragma once

#include "game/config/RemoteConfigsLoader.h"

namespace frelm {

class Button;
class NoAdsData;
class Text;

// The offer to buy the advertisements away. Reach it through an Injected field.
class NoAdsPopup : public Component {
public:
    struct EditorReferences {
        SceneObject* container = nullptr;
        Button* buyNoAdsButton = nullptr;
        Text* buyButtonText = nullptr;
        Button* closeButton = nullptr;
    };

    EditorReferences references;

    void OnCreate() override;

    // For the home screen's button: buys at once while the popup is switched off.
    void ShowPopup();
    // Opens it when the remote schedule says so. Only the first call of a run counts.
    void ShowPopupOnSessionStart();
    void ShowPopupInternal(bool forcedOpen);
    void BuyNoAds();
    void CloseButton();

private:
    bool IsDue(const NoAdsConfig& config) const;

    Injected<RemoteConfigsLoader> _remoteConfigsLoader;
    Injected<Morvessa::Core::CoreData> _coreData;
    Injected<NoAdsData> _noAdsData;
    bool _hasBeenTryingToAutoOpenThisSession = false;
};

}  // namespace frelm
