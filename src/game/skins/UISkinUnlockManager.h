#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace frelm {

struct Skin;

// The banner that slides in over a match, stays a while and leaves by itself.
class UISkinUnlockNotification : public Component {
public:
    struct References {
        Image* skinIcon = nullptr;
        Text* skinUnlockCondition = nullptr;
        RectTransform* notificationTransform = nullptr;
    } references;

    bool IsShown() const { return _isShown; }
    void SetIcon(const Sprite& icon) { references.skinIcon->sprite = icon; }
    void SetCondition(const std::string& text) { references.skinUnlockCondition->SetText(text); }
    // Ignored while it is shown.
    void ShowNotification(std::function<void()> onClose);
    void CloseNotification();
    // Hides it at once. The close callback still runs when it would have.
    void ForceClose();
    // Takes it away at once, to be shown again later: the close callback does not run.
    void Withdraw();

    void Update() override;

private:
    void Finish();

    bool _isShown = false;
    Tween _slide;
    std::function<void()> _onCloseComplete;
};

// The small popup of the home screen. It ignores requests while it springs in or out.
class UISkinUnlockPopup : public Component {
public:
    struct References {
        Image* skinIcon = nullptr;
        SceneObject* card = nullptr;
    } references;

    bool IsShown() const { return _isShown; }
    bool IsTweening() const { return static_cast<bool>(_spring); }
    void SetIcon(const Sprite& icon) { references.skinIcon->sprite = icon; }
    void OpenPopup(std::function<void()> onClose);
    void ClosePopup();

private:
    bool _isShown = false;
    Tween _spring;
    std::function<void()> _onCloseComplete;
};

// Tells the player of unlocks, one at a time: by banner in a match, by popup at home. It lasts for the run.
// A banner never lies over a window: it waits for the window to close, and then has its whole stay.
class UISkinUnlockManager : public Component {
public:
    struct References {
        UISkinUnlockPopup* popup = nullptr;
        UISkinUnlockNotification* notification = nullptr;
    } references;

    static inline Handle<UISkinUnlockManager> Instance;

    // An id that names no colour or planet skin is passed over.
    void OnUnlockSkin(const std::string& skinId);
    void ShowNotification();
    void ShowPopup();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnSceneLoaded(const std::string& scene);

    std::deque<std::string> _unlockSkinNotificationQueue;
    std::deque<std::string> _unlockSkinPopupQueue;
    std::string _shownNotification;  // the id of the banner's skin while it is shown
    const Skin* _lastShownSkin = nullptr;
};

}  // namespace frelm
