/*
 * Queues skin unlocks by scene and shows them one after another. OnUnlockSkin appends an id to the
 * queue for a match or for the home screen, and ShowNotification or ShowPopup takes ids from its
 * front. Each passes itself on as the close callback, so the end of one display opens the next
 * until the queue is empty. In a match Update also retries every frame, which brings up banners
 * that an open window held back.
 */
#include "game/skins/UISkinUnlockManager.h"

#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "game/config/SoundManager.h"
#include "game/home/ChipManager.h"
#include "game/home/HomeUISkins.h"
#include "game/skins/Achievement.h"
#include "game/skins/SkinManager.h"
#include "kit/TakeFirst.h"
#include "kit/theme/Theme.h"

namespace frelm {
namespace {

constexpr Vec2 BannerAway{0, 100};
constexpr Vec2 BannerShown{0, -100};
constexpr float BannerStaySeconds = 3;
constexpr float MoveSeconds = 0.3f;

bool IsHome(const std::string& scene) {
    return scene == "Home" || scene == "Home2";
}

const Sprite* IconOf(const std::string& id) {
    if (const Skin* color = SkinManager::Instance->GetSkin(id)) return &color->skinIcon;
    const PlanetSkin* planetSkin = SkinManager::Instance->GetPlanetSkin(id);
    return planetSkin ? &planetSkin->Icon : nullptr;
}

}  // namespace

void UISkinUnlockNotification::ShowNotification(std::function<void()> onClose) {
    if (std::exchange(_isShown, true)) return;
    _onCloseComplete = std::move(onClose);
    Object().SetActive(true);
    references.notificationTransform->position = BannerAway;
    _slide.Kill();
    _slide =
        references.notificationTransform->MoveTo(BannerShown, MoveSeconds).SetEase(Ease::OutBack).OnComplete([this] {
            CloseNotification();
        });
}

void UISkinUnlockNotification::CloseNotification() {
    // Runs when the slide in ends. The stay is this tween's delay, so a whole showing takes 0.3 +
    // 3 + 0.3 = 3.6 seconds, and _slide stays set for all of it, which Update relies on.
    _slide = references.notificationTransform->MoveTo(BannerAway, MoveSeconds)
                 .SetDelay(BannerStaySeconds)
                 .SetEase(Ease::InBack)
                 .OnComplete([this] { Finish(); });
}

void UISkinUnlockNotification::ForceClose() {
    Object().SetActive(false);
    _isShown = false;
}

void UISkinUnlockNotification::Withdraw() {
    _slide.Kill();
    _onCloseComplete = {};
    ForceClose();
}

// The launch of a match kills every tween, which would leave the banner hanging.
void UISkinUnlockNotification::Update() {
    if (_isShown && !_slide) Finish();
}

void UISkinUnlockNotification::Finish() {
    ForceClose();
    // The callback may show the next banner, which stores a callback of its own. Hiding the banner
    // and emptying the member first keeps that new state from being wiped.
    if (const auto onClose = std::exchange(_onCloseComplete, {})) onClose();
}

void UISkinUnlockPopup::OpenPopup(std::function<void()> onClose) {
    if (_spring) return;
    _onCloseComplete = std::move(onClose);
    _isShown = true;
    Object().SetActive(true);
    references.card->SetLocalScale(0);
    _spring = Tweens::Scale(*references.card, 1, MoveSeconds).SetEase(Ease::OutBack);
}

void UISkinUnlockPopup::ClosePopup() {
    if (_spring) return;
    // Cleared as the closing begins; until the card has shrunk, IsTweening is what keeps ShowPopup
    // from opening the next.
    _isShown = false;
    _spring = Tweens::Scale(*references.card, 0, MoveSeconds).SetEase(Ease::InBack).OnComplete([this] {
        // Released before the callback, because OpenPopup returns at once while _spring is set.
        _spring = {};
        Object().SetActive(false);
        if (const auto onClose = std::exchange(_onCloseComplete, {})) onClose();
    });
}

void UISkinUnlockManager::OnCreate() {
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossScenes();
}

void UISkinUnlockManager::OnEnable() {
    Scenes::Loaded().Subscribe(*this, [this](const std::string& scene) { OnSceneLoaded(scene); });
}

void UISkinUnlockManager::OnDisable() {
    Scenes::Loaded().Unsubscribe(*this);
}

void UISkinUnlockManager::Update() {
    if (Input::WasKeyPressed("U")) OnUnlockSkin("Wolf1");  // a developer's shortcut

    UISkinUnlockNotification* banner = references.notification;
    if (!banner || Scenes::ActiveName() != "Game") return;
    if (!ui::IsWindowOpen()) return ShowNotification();
    if (!banner->IsShown()) return;
    banner->Withdraw();
    // The id goes back to the front: with A on show and B waiting, the queue becomes A, B, and A
    // is shown again first.
    _unlockSkinNotificationQueue.push_front(std::exchange(_shownNotification, {}));
}

void UISkinUnlockManager::OnSceneLoaded(const std::string& scene) {
    if (!IsHome(scene)) return;
    ShowPopup();
    if (references.notification->IsShown()) references.notification->ForceClose();
}

void UISkinUnlockManager::OnUnlockSkin(const std::string& skinId) {
    // This test is what lets ShowNotification and ShowPopup dereference IconOf without one of
    // their own.
    if (!IconOf(skinId)) return;
    if (Scenes::ActiveName() == "Game") {
        _unlockSkinNotificationQueue.push_back(skinId);
        ShowNotification();
    } else if (IsHome(Scenes::ActiveName())) {
        _unlockSkinPopupQueue.push_back(skinId);
        ShowPopup();
    }
    // Plays in other scenes too, where nothing is queued, and also when the display has to wait.
    SoundManager::Instance->Play(&Sounds::AchievementUnlocked);
}

void UISkinUnlockManager::ShowNotification() {
    UISkinUnlockNotification* banner = references.notification;
    // An id without an achievement is dropped and the loop tries the next. It ends after one
    // showing, since the banner then counts as shown.
    while (banner && !banner->IsShown() && !_unlockSkinNotificationQueue.empty() && !ui::IsWindowOpen()) {
        const std::string id = TakeFirst(_unlockSkinNotificationQueue);
        const Achievement* achievement = AchievementManager::Instance->GetAchievementForSkin(id);
        if (!achievement) continue;
        banner->SetIcon(*IconOf(id));
        banner->SetCondition(achievement->GetDescription());
        banner->ShowNotification([this] { ShowNotification(); });
        _shownNotification = id;
    }
}

void UISkinUnlockManager::ShowPopup() {
    UISkinUnlockPopup& popup = *references.popup;
    if (popup.IsShown() || popup.IsTweening()) return;  // its closing calls here again
    if (!_unlockSkinPopupQueue.empty()) {
        const std::string id = TakeFirst(_unlockSkinPopupQueue);
        popup.SetIcon(*IconOf(id));
        popup.OpenPopup([this] { ShowPopup(); });
        // A planet skin leaves this as it was: after colour A and then planet skin P, the skins
        // screen opens on A.
        if (const Skin* color = SkinManager::Instance->GetSkin(id)) _lastShownSkin = color;
    } else if (const Skin* last = std::exchange(_lastShownSkin, nullptr); last && HomeUISkins::Instance) {
        // Reached when the queue has run dry after a colour was shown; the exchange has already
        // forgotten that skin, so the screen opens once.
        ChipManager::Instance()->CheckChips();
        HomeUISkins::Instance->OpenOn(*last);
    }
}

}  // namespace frelm
