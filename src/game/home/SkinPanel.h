#pragma once

#include <string>
#include <vector>

#include "engine/ui/Controls.h"

namespace frelm {

class Chip;
template <class Entry>
class SkinPanel;
struct PlanetSkin;
struct Skin;

namespace ScrollRectExtensions {

// The offset that puts a child of the content in the middle of the view.
float GetSnapToPositionToBringChildIntoView(const ScrollView& view, const RectTransform& child);

}  // namespace ScrollRectExtensions

// One cell of a panel's grid. Entry is Skin or PlanetSkin, here and below.
template <class Entry>
class SkinCell : public Widget {
public:
    struct EditorReferences {
        SkinPanel<Entry>* panel = nullptr;
        Image* background = nullptr;
        Image* skinImage = nullptr;
        Image* highlightImage = nullptr;
        SceneObject* selectedObject = nullptr;
        SceneObject* lockedObject = nullptr;
        frelm::Chip* Chip = nullptr;
        Color unlockedBackgroundColor;
        Color lockedBackgroundColor;
    };

    EditorReferences references;

    const Entry* CurrentSkin() const { return _currentSkin; }
    void SetSkin(const Entry& skin);
    void Refresh();
    void Button_OnHighlightSkin() { references.panel->OnChangeCurrentSkin(*_currentSkin); }
    void SetHighlighted(bool highlighted) { references.highlightImage->Object().SetActive(highlighted); }
    void SetSelected(bool selected) { references.selectedObject->SetActive(selected); }

private:
    const Entry* _currentSkin = nullptr;
};

struct SkinPanelReferences {
    std::vector<SceneObject*> GameObjectsToHide;  // all of scale 1
    SceneObject* SkinPanel = nullptr;
    ScrollView* scrollView = nullptr;
    Template skinItemPrefab;  // a button with a cell
    SceneObject* headerAchievementObject = nullptr;
    Text* headerAchievementText = nullptr;
    SceneObject* headerSelectButtonObject = nullptr;
    SceneObject* headerSelectedObject = nullptr;
    Text* PercentBarreText = nullptr;
    Image* PercentBarreComplete = nullptr;
    Image* PercentBarreCompleteShadow = nullptr;
    SceneObject* buyIAPButton = nullptr;
    Text* buyIAPButtonPriceText = nullptr;
    SceneObject* BuyButton = nullptr;
    Text* BuyButtonPrice = nullptr;
    SceneObject* BuyButtonLocked = nullptr;
    Text* BuyButtonPriceLocked = nullptr;
    SceneObject* TryButtonRV = nullptr;
    SceneObject* BuyButtonRV = nullptr;
};

// What the panels of player skins and of planet skins share: a grid to browse, with the entry that is looked at shown
// on the home screen, and a header that offers to select, buy or try it.
template <class Entry>
class SkinPanel : public Component {
public:
    SkinPanelReferences references;

    // Builds the cells: those owned, then those to be bought, then the locked ones.
    void Init();
    bool IsOpen() const { return _isOpen; }
    // Closes it when it is open.
    void Button_OpenSkinPanel();
    // Opens it unless it is open, and looks at that entry.
    void OpenOn(const Entry& skin);
    void Button_CloseSkinPanel();
    void CloseSkinPanel();
    void CloseAtOnce();
    void OnChangeCurrentSkin(const Entry& skin);
    // For when an entry has been unlocked or bought elsewhere.
    void RefreshList();

    // Unsaved, the choice lasts for the next match.
    void Button_OnSelectButton(bool save);
    void Button_OnBuyButton();
    void Button_OnBuyIAP();
    void ON_RV_TRY();
    void ON_RV_BUY();

    void OnFirstFrame() override;

protected:
    struct Placements {
        const char* trying;
        const char* buying;
    };

    explicit SkinPanel(Placements placements) : _placements(placements) {}

    virtual std::vector<const Entry*> Candidates() const = 0;
    virtual const Entry& InUse() const = 0;
    virtual void Preview(const Entry& skin) = 0;
    virtual void Choose(const Entry& skin, bool save) = 0;
    virtual bool IsSoldForVideo() const = 0;
    // Whose colours show the progress towards a locked entry.
    virtual const Skin& ProgressColors(const Entry& skin) const = 0;
    virtual void OnOpenChanged(bool /*open*/) {}
    virtual void OnBought() {}

    const Entry* _selectedSkin = nullptr;  // the one looked at
    const Entry* _chosenSkin = nullptr;    // the one to go back to

private:
    void MarkCells();
    void ScrollToSelected();
    void HideHeader();
    void FillHeader();
    void ShowPrice(int price);
    void ShowAchievement(const Entry& skin);

    Placements _placements;
    std::vector<SkinCell<Entry>*> _currentSkinItems;
    bool _isOpen = false;
    bool _isClosing = false;
    Tween _slide;
};

extern template class SkinCell<Skin>;
extern template class SkinCell<PlanetSkin>;
extern template class SkinPanel<Skin>;
extern template class SkinPanel<PlanetSkin>;

}  // namespace frelm
