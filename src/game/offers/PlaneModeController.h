#pragma once

#include <functional>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "sdk/Purchases.h"
#include "sdk/RemoteRecord.h"

namespace frelm {

class Button;

namespace Zarquen::Distribution {

struct PlaneModeConfig {
    static constexpr std::string_view TypeName = "PlaneModeConfig";

    bool PlaneModeEnabled = true;
    int AllowedGames = 1;
    bool InGamePopupEnabled = true;
    bool ShowNoAdsButton = true;
    float CheckConnectionInterval = 3;  // seconds
    float AutoReconnectInterval = 1;

    void Read(const RemoteItem& item) {
        item.Field("PlaneModeEnabled", PlaneModeEnabled);
        item.Field("AllowedGames", AllowedGames, 0, 1000000);
        item.Field("InGamePopupEnabled", InGamePopupEnabled);
        item.Field("ShowNoAdsButton", ShowNoAdsButton);
        item.Field("CheckConnectionInterval", CheckConnectionInterval, 0, 3600);
        item.Field("AutoReconnectInterval", AutoReconnectInterval, 0, 3600);
    }
};

// Once the free games are used up, holds a match back until the player is online. Run-long; it removes itself for a
// premium player.
class PlaneModeController : public Component, public IPurchaseDelegateWithInfo {
public:
    using Action = std::function<void()>;

    struct EditorReferences {
        SceneObject* popUpBlocker = nullptr;
        Button* popupTryAgainButton = nullptr;
        Button* popupNoAdsButton = nullptr;
        SceneObject* noAdsPurchaseNotAvailable = nullptr;
    };

    static inline Handle<PlaneModeController> Instance;
    EditorReferences references;

    // Runs `onStart` at once, or when the popup has let the player through: Bind it.
    static void TryStartGame(Action onStart);
    // Watches the connection during a match, and holds the popup up while it is lost.
    static void RegisterToInGameDisconnection(Action onDisconnected, Action onReconnected);
    static void UnregisterFromInGameDisconnection();

    void OnCreate() override;
    void OnDestroy() override;

    void ManualRetryConnection();
    void NoAdsPurchaseTry();

    void OnInitializeSuccess() override;
    bool OnPurchaseComplete(const ProductInfo& product, PurchaseValidation validation) override;

private:
    void OnTamblorInitFinished();
    bool IsInForce() const;
    bool OffersNoAds() const;
    void RunPendingStarts();
    void ShowPopup(const char* eventName, bool withNoAdsButton);
    void HidePopupWithCallbacks();
    Routine Watch();
    Routine Shake();

    std::optional<PlaneModeConfig> _config;
    std::vector<Action> _started;
    bool _isCurrentlyOnline = true;
    bool _isInGamePopupOpen = false;
    RoutineHandle _watch;
    RoutineHandle _shake;
    Action _onInGameDisconnection;
    Action _onInGameReconnection;
    Vec2 _popupTryAgainButtonAnchoredPos;
};

}  // namespace Zarquen::Distribution

using Zarquen::Distribution::PlaneModeConfig;
using Zarquen::Distribution::PlaneModeController;

}  // namespace frelm
