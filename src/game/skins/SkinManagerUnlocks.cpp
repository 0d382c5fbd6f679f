// Unlocking, and the popup that tells the player of it.

#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "game/config/PellomirsConfigs.h"
#include "game/home/ChipManager.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUISkins.h"
#include "game/home/HomeUIWorldSkins.h"
#include "game/skins/FreeSkinPanel.h"
#include "game/skins/SkinManager.h"
#include "game/skins/UISkinUnlockManager.h"
#include "kit/TakeFirst.h"

namespace frelm {
namespace {

constexpr Color CollectLight{0.6392157f, 0.8666667f, 0.11764706f};
constexpr Color CollectShadow{0.43529412f, 0.7254902f, 0.16470589f};
constexpr float DimAlpha = 0.5f;
constexpr float ShowSeconds = 0.5f;
constexpr float HideSeconds = 0.3f;

// False when it was unlocked before.
template <class Entry>
bool UnlockAnew(const Entry& entry) {
    // Free entries count as unlocked, so they are neither recorded nor announced.
    if (entry.IsUnlocked()) {
        Log::Info("skin allready unlocked");
        return false;
    }
    entry.Unlock();
    return true;
}

template <class Panel, class Entry>
void OpenPanelOn(const Entry& entry) {
    ChipManager::Instance()->CheckChips();
    Panel::Instance->OpenOn(entry);
}

}  // namespace

// Looks among colours, then planet skins, then start zones, and the first that knows the id
// decides the overload. An unknown id is logged and otherwise ignored.
void SkinManager::UnlockSkin(const std::string& id) {
    Log::Info("UNLOCK SKIN {}", id);
    if (const Skin* color = GetSkin(id)) {
        UnlockSkin(*color);
    } else if (const PlanetSkin* planetSkin = GetPlanetSkin(id)) {
        Log::Info("UnlockSkinPlanet {}", id);
        UnlockSkin(*planetSkin);
    } else if (const Skin* shape = Find(references.StartZones, id)) {
        UnlockSkin(*shape);
    }
}

void SkinManager::UnlockSkin(const Skin& skin, std::function<void()> callback) {
    // UnlockAnew stands first so that the unlock is recorded even when the switch silences the
    // announcement. On this return, and on the next, the callback is dropped without being called.
    if (!UnlockAnew(skin) || Switches().BuySkinWithoutAchievement) return;
    if (FreeSkinPanel::OfferedSkin()) return AnnounceOfferedSkin(skin);

    if (skin.skinType == Skin::SkinType::Color) {
        AnnounceColor(skin);
    } else if (skin.skinType == Skin::SkinType::ShapeStart) {
        // Init builds this list from the stored unlocks, so a shape won since then has to be added
        // by hand.
        mainPlayerShapesUnlocked.push_back(&skin);
        // TakePlayerShape uses this id for the next start and then clears it, so the new shape is
        // tried once.
        references.forceStartShape = skin.id;
        ShowUnlockSkinMessage(skin);
    }
    // Kept until HideUnlockSkinMessage next dismisses a popup. An unlock that brings no callback
    // empties the one before it.
    continueCallback = std::move(callback);
}

// While the free-skin offer holds a skin, no other is announced.
void SkinManager::AnnounceOfferedSkin(const Skin& skin) {
    // Drops what was waiting even when this skin turns out not to be the offered one.
    _unlockedSkinToShow.clear();
    if (skin.id != FreeSkinPanel::OfferedSkin()->id || skin.skinType != Skin::SkinType::Color) return;
    if (HomeManager::Instance) {
        ShowUnlockSkinMessage(skin);
    } else {
        _unlockedSkinToShow.push_back(&skin);
    }
}

void SkinManager::AnnounceColor(const Skin& skin) {
    if (HomeManager::Instance) return ShowUnlockSkinMessage(skin);
    // Away from the home screen the popup has to wait: the skin is queued, and
    // CheckUnlockSkinToShow brings it up later.
    UISkinUnlockManager::Instance->OnUnlockSkin(skin.id);
    if (!FreeSkinPanel::FreeSkins()) _unlockedSkinToShow.push_back(&skin);
}

void SkinManager::UnlockSkin(const PlanetSkin& skin) {
    // With the switch off, IsSkinUnlock counts planet skins as unlocked anyway, so this one is
    // recorded without a message.
    if (!Switches().PlanetSkinAchievement) return skin.Unlock();
    if (!UnlockAnew(skin)) return;
    if (HomeManager::Instance) return ShowUnlockSkinMessage(skin);
    UISkinUnlockManager::Instance->OnUnlockSkin(skin.id);
    _unlockedPlanetSkinToShow.push_back(&skin);
}

void SkinManager::ShowUnlockSkinMessage(const Skin& skin) {
    if (Switches().BuySkinWithoutAchievement) return;
    const char* phrase = skin.skinType == Skin::SkinType::ShapeStart ? "_NEW_ZONE_UNLOCKED" : "_NEW_SKIN_UNLOCKED";
    ShowUnlockSkinMessage(skin.skinType, skin.skinIcon, Localization::Translate(phrase));
}

void SkinManager::ShowUnlockSkinMessage(const PlanetSkin& skin) {
    ShowUnlockSkinMessage(Skin::SkinType::Enviro, skin.Icon, Localization::Translate("NEW LANDSCAPE UNLOCKED!"));
}

void SkinManager::ShowUnlockSkinMessage(Skin::SkinType type, const Sprite& icon, const std::string& title) {
    // A start zone is shown in the worn colour. For other types, or with no colour worn, tint is
    // null: the icon keeps its own colours, its shadow is hidden and the button takes the fixed
    // pair.
    const Skin* tint = type == Skin::SkinType::ShapeStart ? _mainPlayerColor : nullptr;
    references.skinIcon->sprite = references.skinIconShadow->sprite = icon;
    references.skinIcon->color = tint ? tint->mainColor : Color::White;
    references.skinIconShadow->Object().SetActive(tint != nullptr);
    references.collectButtonLight->color = tint ? tint->mainColor : CollectLight;
    references.collectButtonShadow->color = references.skinIconShadow->color = tint ? tint->shadowColor : CollectShadow;
    references.popupUnlockText->SetText(title);

    // Both are stopped before the popup is reset, since a hide still under way would go on fading
    // it and moving the panel off.
    _popupShowSequence.Kill();
    _popupHideSequence.Kill();
    references.popupPanel->position.y = 0;
    references.popupContainer->Object().SetActive(true);
    references.popupContainer->color = Color::Clear;
    _popupShowSequence = references.popupContainer->Fade(DimAlpha, ShowSeconds).SetEase(Ease::Linear).InRealTime();
}

void SkinManager::Button_CollectSkin() {
    if (HomeUISkins::Instance) HomeUISkins::Instance->RefreshList();
    HideUnlockSkinMessage();
}

void SkinManager::HideUnlockSkinMessage() {
    if (_popupHideSequence) return;  // a second press would dismiss the next popup unseen
    // The member is emptied before the call, so the callback runs once, and one that it sets in
    // turn is not wiped.
    if (const auto callback = std::exchange(continueCallback, {})) callback();

    _popupShowSequence.Kill();
    _popupHideSequence =
        Sequence(*this)
            .Append(references.popupContainer->Fade(0, HideSeconds).SetEase(Ease::Linear))
            .Join(references.popupPanel->MoveTo({0, Canvas::Size().x}, HideSeconds).SetEase(Ease::InBack))
            .InRealTime()
            .OnComplete([this] {
                // Cleared before the queues are checked, or the guard at the top would ignore the
                // dismissal of the next popup. The container is also switched off before the
                // check, as the next popup switches it on again.
                _popupHideSequence = {};
                references.popupContainer->Object().SetActive(false);
                CheckUnlockSkinToShow();
            });
}

// Takes one step a call, and each dismissed popup calls it again. With colours A and B and planet
// skin P queued, the popups show A, B and P; the next call opens the world skins panel on P, if it
// exists, and B is kept for a call after that. A popup shown directly by UnlockSkin leaves no last
// skin, so it opens no panel by itself.
void SkinManager::CheckUnlockSkinToShow() {
    if (!_unlockedSkinToShow.empty()) {
        _lastSkinShown = TakeFirst(_unlockedSkinToShow);
        ShowUnlockSkinMessage(*_lastSkinShown);
    } else if (!_unlockedPlanetSkinToShow.empty()) {
        _lastPlanetSkinShown = TakeFirst(_unlockedPlanetSkinToShow);
        ShowUnlockSkinMessage(*_lastPlanetSkinShown);
    } else if (_lastPlanetSkinShown && HomeUIWorldSkins::Instance) {
        // The exchange forgets the skin as it is handed over, so the panel opens on it once.
        OpenPanelOn<HomeUIWorldSkins>(*std::exchange(_lastPlanetSkinShown, nullptr));
    } else if (_lastSkinShown && HomeUISkins::Instance) {
        OpenPanelOn<HomeUISkins>(*std::exchange(_lastSkinShown, nullptr));
    }
}

}  // namespace frelm
