/*
 * Implements the panel shared by player skins and planet skins: a list of cells, a header for the
 * selected entry, and the ways to select, buy or try it. Two pointers carry the state:
 * _selectedSkin is the entry being looked at, _chosenSkin the one kept when the panel closes. A
 * tap previews an entry and redraws the marks and the header; selecting makes it the chosen one
 * and closes the panel. Init must have filled the list before marking or scrolling has any effect.
 * Differences between the two kinds come in through the virtual methods.
 */
#include "game/home/SkinPanel.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/storage/Preferences.h"
#include "game/config/SoundManager.h"
#include "game/home/ChipManager.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeWorldManager.h"
#include "game/offers/PurchaseManager.h"
#include "game/skins/Achievement.h"
#include "game/skins/SkinManager.h"
#include "kit/ColorUtils.h"
#include "kit/VibrationUtils.h"
#include "sdk/Tamblor.h"
#include "sdk/TamblorBridge.h"

namespace frelm {
namespace {

constexpr float SlideSeconds = 0.15f;
// Flat in y alone, so the panel unfolds vertically.
constexpr Vec3 Folded{1, 0, 1};

// The order of the values is the order of the list, as Init sorts by them.
enum class Ownership { Owned, ForSale, Locked };

template <class Entry>
Ownership OwnershipOf(const Entry* entry) {
    if (entry->IsFree() || SkinManager::IsBought(entry->id)) return Ownership::Owned;
    return SkinManager::Instance->IsSkinUnlock(*entry) ? Ownership::ForSale : Ownership::Locked;
}

const Sprite& IconOf(const Skin& skin) {
    return skin.skinType == Skin::SkinType::ShapeStart ? skin.shapeIcon : skin.skinIcon;
}

const Sprite& IconOf(const PlanetSkin& skin) {
    return skin.Icon;
}

void ScrollTo(ScrollView& view, const RectTransform& cell) {
    // The cells need their final positions before the scroll target is worked out from them.
    view.content->Object().Get<GridLayout>()->Arrange();
    view.StopMovement();
    view.ScrollTo(ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(view, cell));
}

}  // namespace

// Measures how far the child lies below the top of the content, then takes off half the view to
// centre it. With an anchor of 1, a position of -500 and a view 400 high, the result is 500 - 200
// = 300. It is not clamped here, so a child near the top gives a negative value.
float ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(const ScrollView& view, const RectTransform& child) {
    const float belowTop = (1 - child.anchor.y) * view.content->Size().y - child.position.y;
    return belowTop - view.Box().Size().y / 2;
}

template <class Entry>
void SkinCell<Entry>::SetSkin(const Entry& skin) {
    _currentSkin = &skin;
    references.skinImage->sprite = IconOf(skin);
    references.Chip->Id = ChipManager::IdOf(skin);
    Refresh();
}

template <class Entry>
void SkinCell<Entry>::Refresh() {
    const bool unlocked = SkinManager::Instance->IsSkinUnlock(*_currentSkin);
    references.lockedObject->SetActive(!unlocked);
    references.background->color = unlocked ? references.unlockedBackgroundColor : references.lockedBackgroundColor;
    references.Chip->ToggleChip();
}

template <class Entry>
void SkinPanel<Entry>::OnFirstFrame() {
    // Whatever grants a skin, the cells, chips and header are brought up to date from here.
    SkinManager::Instance->Granted.Subscribe(*this, [this](const std::string&) { RefreshList(); });
}

template <class Entry>
void SkinPanel<Entry>::Init() {
    std::vector<const Entry*> entries = Candidates();
    // A stable sort keeps the order of Candidates within each group.
    std::ranges::stable_sort(entries, {}, OwnershipOf<Entry>);
    for (const Entry* entry : entries) {
        SceneObject& object = Instantiate(references.skinItemPrefab, &references.scrollView->content->Object());
        object.name = references.SkinPanel->name + ".cell." + (entry->IsFree() ? "free" : entry->id);
        // The vector holds pointers, so this reference is to the component and stays good when the
        // vector grows.
        SkinCell<Entry>& cell = *_currentSkinItems.emplace_back(object.Get<SkinCell<Entry>>());
        cell.references.panel = this;
        cell.SetSkin(*entry);
        object.Get<Button>()->Clicked.Subscribe(cell, [&cell] { cell.Button_OnHighlightSkin(); });
    }
    references.SkinPanel->SetActive(false);
}

template <class Entry>
void SkinPanel<Entry>::Button_OpenSkinPanel() {
    SoundManager::Instance->Clic();
    // While the panel folds up _isOpen is still true, so a tap in that time ends in CloseSkinPanel
    // and does nothing.
    if (_isOpen) return CloseSkinPanel();

    _isOpen = true;
    // Both must be set before OnOpenChanged, whose overrides read them.
    _chosenSkin = _selectedSkin = &InUse();
    OnOpenChanged(true);
    HomeManager::Instance->MoveCameraForSkin(SlideSeconds);
    references.SkinPanel->SetActive(true);
    references.SkinPanel->SetLocalScale(Folded);
    _slide = Tweens::Scale(*references.SkinPanel, 1, SlideSeconds);
    for (SceneObject* object : references.GameObjectsToHide) {
        // A tween from the last closing could still be growing the object back.
        Tweens::Kill(*object);
        object->SetLocalScale(0);
    }
    MarkCells();
    FillHeader();
    ScrollToSelected();
}

template <class Entry>
void SkinPanel<Entry>::OpenOn(const Entry& skin) {
    // Finishing the fold clears _isOpen, so the next line can open the panel afresh.
    if (_isClosing) _slide.Complete();
    if (!_isOpen) Button_OpenSkinPanel();
    OnChangeCurrentSkin(skin);
    ScrollToSelected();
}

template <class Entry>
void SkinPanel<Entry>::Button_CloseSkinPanel() {
    SoundManager::Instance->Clic();
    CloseSkinPanel();
}

template <class Entry>
void SkinPanel<Entry>::CloseSkinPanel() {
    if (!_isOpen || _isClosing) return;
    _isClosing = true;
    OnOpenChanged(false);
    // Takes off a skin that was previewed but not selected.
    if (&InUse() != _chosenSkin) Preview(*_chosenSkin);
    HomeManager::Instance->ReturnCameraForHome(SlideSeconds);
    _slide.Kill();
    _slide = Tweens::Scale(*references.SkinPanel, Folded, SlideSeconds).OnComplete([this] {
        for (SceneObject* object : references.GameObjectsToHide) {
            Tweens::Scale(*object, 1, 0.1f).SetEase(Ease::OutBack).SetDelay(Random::Range(0.01f, 0.1f));
        }
        references.SkinPanel->SetActive(false);
        // Cleared at the end of the fold and not at its start, so the panel cannot be reopened
        // halfway.
        _isOpen = _isClosing = false;
    });
}

template <class Entry>
void SkinPanel<Entry>::CloseAtOnce() {
    CloseSkinPanel();
    // Completing the slide also runs its handler, which hides the panel and resets the flags. On a
    // panel that is already closed nothing is left to fold.
    _slide.Complete();
}

template <class Entry>
void SkinPanel<Entry>::OnChangeCurrentSkin(const Entry& skin) {
    if (_isClosing) return;  // a last tap must not leave on a skin that is not owned
    // _chosenSkin stays as it was, so closing now would go back to it.
    _selectedSkin = &skin;
    SoundManager::Instance->Clic();
    VibrationUtils::Vibrate(VibrationType::ExtraSmall);
    Preview(skin);
    MarkCells();
    FillHeader();
}

template <class Entry>
void SkinPanel<Entry>::RefreshList() {
    ChipManager::Instance()->CheckChips();
    HomeWorldManager::Instance->FillSkinButtons();
    for (auto* cell : _currentSkinItems) cell->Refresh();
    if (_isOpen) FillHeader();
}

template <class Entry>
void SkinPanel<Entry>::MarkCells() {
    for (auto* cell : _currentSkinItems) {
        cell->SetHighlighted(cell->CurrentSkin() == _selectedSkin);
        cell->SetSelected(cell->CurrentSkin() == _chosenSkin);
    }
}

template <class Entry>
void SkinPanel<Entry>::ScrollToSelected() {
    for (const auto* cell : _currentSkinItems) {
        if (cell->CurrentSkin() == _selectedSkin) ScrollTo(*references.scrollView, cell->Box());
    }
}

template <class Entry>
void SkinPanel<Entry>::HideHeader() {
    for (SceneObject* part : {references.headerAchievementObject, references.headerSelectButtonObject,
                              references.headerSelectedObject, references.BuyButton, references.BuyButtonLocked,
                              references.TryButtonRV, references.BuyButtonRV, references.buyIAPButton}) {
        part->SetActive(false);
    }
}

template <class Entry>
void SkinPanel<Entry>::FillHeader() {
    // Everything is hidden first, so each case below has just its own parts to show.
    HideHeader();
    const Entry& skin = *_selectedSkin;
    const bool unlocked = SkinManager::Instance->IsSkinUnlock(skin);
    if (&skin == _chosenSkin) return references.headerSelectedObject->SetActive(true);
    // An entry without a price needs no purchase once it is unlocked.
    if (unlocked && (skin.Price() <= 0 || SkinManager::IsBought(skin.id))) {
        return references.headerSelectButtonObject->SetActive(true);
    }
    if (unlocked) {
        ShowPrice(skin.Price());
    } else {
        ShowAchievement(skin);
    }
    // Buying by video needs an unlocked entry and the switch for this kind of panel. A locked
    // entry, or one not sold for video, gets the button to try it instead.
    SceneObject* videoButton = unlocked && IsSoldForVideo() ? references.BuyButtonRV : references.TryButtonRV;
    videoButton->SetActive(TamblorBridge::IsRewardedVideoAvailable());
    // The store button depends on a product being known for this id, whether the entry is locked
    // or not.
    if (const auto product = Tamblor::GetProduct(SkinManager::ProductId(skin.id))) {
        references.buyIAPButtonPriceText->SetText(product->localizedPrice);
        references.buyIAPButton->SetActive(true);
    }
}

template <class Entry>
void SkinPanel<Entry>::ShowPrice(int price) {
    const bool affordable = HomeManager::Instance->CanSpend(price);
    (affordable ? references.BuyButton : references.BuyButtonLocked)->SetActive(true);
    (affordable ? references.BuyButtonPrice : references.BuyButtonPriceLocked)->SetText(price);
    Tamblor::OnRewardedVideoButtonShown("skin");
}

template <class Entry>
void SkinPanel<Entry>::ShowAchievement(const Entry& skin) {
    const Achievement* achievement = AchievementManager::Instance->GetAchievementForSkin(skin.id);
    const Skin& colors = ProgressColors(skin);
    references.headerAchievementObject->SetActive(true);
    references.headerAchievementText->SetText(achievement ? achievement->GetDescription() : "Missing achievement.");
    references.PercentBarreText->SetText(
        achievement ? fmt::format("<color=#{}>{}</color> / {}", ColorUtils::ColorToHex(colors.shadowColor),
                                  achievement->GetProgress(), achievement->GetObjective())
                    : "");
    references.PercentBarreComplete->color = colors.mainColor;
    references.PercentBarreCompleteShadow->color = colors.shadowColor;
    // Without an achievement the bar stays empty and the text above says so.
    references.PercentBarreComplete->fillAmount = references.PercentBarreCompleteShadow->fillAmount =
        achievement ? achievement->GetPercent() : 0;
}

template <class Entry>
void SkinPanel<Entry>::Button_OnSelectButton(bool save) {
    if (_isClosing) return;
    // Moved before the panel closes, so that CloseSkinPanel finds the chosen skin in use and does
    // not undo it.
    _chosenSkin = _selectedSkin;
    Choose(*_chosenSkin, save);
    MarkCells();
    FillHeader();
    CloseSkinPanel();
}

template <class Entry>
void SkinPanel<Entry>::Button_OnBuyButton() {
    SkinManager::Buy(_selectedSkin->Price(), _selectedSkin->id);
    RefreshList();
    // The purchase may not have gone through, so the result is looked up before the sound and
    // OnBought.
    if (!SkinManager::IsBought(_selectedSkin->id)) return;
    SoundManager::Instance->Play(&Sounds::Buy);
    OnBought();
}

template <class Entry>
void SkinPanel<Entry>::Button_OnBuyIAP() {
    PurchaseManager::Instance->BuyProduct(SkinManager::ProductId(_selectedSkin->id));
}

template <class Entry>
void SkinPanel<Entry>::ON_RV_TRY() {
    // Runs once the video is over. The skin is put on without being saved, its id is noted in the
    // preferences, and then play starts.
    const auto tryOn = [this](bool watched) {
        if (!watched) return;
        HomeManager::Instance->references.Blackscreen->SetActive(true);
        Button_OnSelectButton(false);
        Preferences::SetString("TESTED_SKIN", _selectedSkin->id);
        HomeManager::Instance->PlayAfterVideo();
        Tamblor::TrackCustomEvent("RV_TRY_SKIN");
    };
    TamblorBridge::ShowRewardedVideo(Bind(*this, tryOn), _placements.trying);
}

template <class Entry>
void SkinPanel<Entry>::ON_RV_BUY() {
    const auto give = [this](bool watched) {
        if (!watched) return;
        // A price of zero, as the video has taken the place of the coins.
        SkinManager::Buy(0, _selectedSkin->id);
        RefreshList();
        Tamblor::TrackCustomEvent("RV_BUY_SKIN");
    };
    TamblorBridge::ShowRewardedVideo(Bind(*this, give), _placements.buying);
}

// The template bodies live in this source file, so both kinds have to be instantiated here for
// other files to link against them.
template class SkinCell<Skin>;
template class SkinCell<PlanetSkin>;
template class SkinPanel<Skin>;
template class SkinPanel<PlanetSkin>;

}  // namespace frelm
